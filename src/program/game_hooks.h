#pragma once
// Fills every hook of a game: the calls the lower layers make into the campaign, the events and the
// tutorial. The program does it once at start; so do the simulator, the benchmarks and the tests.

#include "context/game.h"

namespace varnholt {

void InstallGameHooks(Game& game);

}  // namespace varnholt
