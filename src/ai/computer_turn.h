#pragma once
// The computer lords' turn.

#include "frame/game.h"

namespace varnholt {

// One step of the current computer lord's turn. The computer lords' decisions are not built yet:
// a step does nothing, so the lord keeps its moves and its turn ends after the step limit.
void ComputerTurnStep(Game& game);

}  // namespace varnholt
