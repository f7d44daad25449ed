#pragma once
// The ordinary event places on the map (kinds 2 to 9: travelling sorcerer, magic shrine, crusader
// camp, the two mercenary camps, settlers, witch hut, soulstone). Not built yet: entering one does
// nothing.

#include "frame/game.h"

namespace varnholt {

// The current lord's army has entered event place `site`.
void EnterEventPlace(Game& game, int site);

}  // namespace varnholt
