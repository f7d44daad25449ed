#pragma once
// The two automatic help warnings, each shown once per lord and game.

#include "context/game.h"

namespace varnholt {

// At the start of a human lord's turn (and after each dungeon step): an enemy army within two steps
// of the current lord's castle, and a hero whose health has fallen low inside a dungeon.
void RunTurnStartWarnings(Game& game);

}  // namespace varnholt
