#pragma once
// The hero's way into a dungeon from the campaign map. Not built yet: nothing happens.

#include "frame/game.h"

namespace varnholt {

// The hero of the current lord enters the dungeon at the army's entrance: a fresh room grid, the
// hero healed and provisioned, the army's moves spent, then the wait screen while the floor is made
// and the run on the dungeon screen. The caller has already freed the entrance.
void EnterDungeon(Game& game);

}  // namespace varnholt
