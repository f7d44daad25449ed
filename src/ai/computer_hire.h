#pragma once
// How a computer lord spends gold on troops: weights by what the opponent fields, the buildings
// the lord has, and the prices (reduced by the ring of scenario 10).

#include <cstdint>

#include "context/game.h"

namespace varnholt {

// The current lord spends up to `budget` gold on troops, weighed against army `opponent` (a lord's
// army 1..4, or 0 for none).
void ComputerHire(Game& game, int32_t budget, int opponent);

}  // namespace varnholt
