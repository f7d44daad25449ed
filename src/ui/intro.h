#pragma once
// The start-up intro shown before the main menu.

#include "frame/game.h"

namespace varnholt {

// Shows the intro screens. The scrolling intro screen is not built yet, so nothing is shown.
void ShowStartUpIntro(Game& game);

}  // namespace varnholt
