#pragma once
// The computer lords' turn: one decision step at a time, as the turn cycle asks for them.

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kPortalTitle = "Magic portal!";
inline constexpr const char* kPortalText =
    " has opened a magic portal and returned to his home castle! You can do the same (click on \"Portal\" at the "
    "left).";

// One step of the current computer lord's turn: choose and store a strategy, build or hire by it,
// score the map, choose a destination and move one field toward it (or open a portal home), and
// refresh the lord status report.
void ComputerTurnStep(Game& game);

// The computer lord's portal: the army goes home and its moves are spent; human lords are told
// once that they can do the same.
void OpenComputerPortal(Game& game, int lord);

}  // namespace varnholt
