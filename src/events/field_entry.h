#pragma once
// One step of an army: EnterField checks the step, spends the moves and decides what the entered
// field means (claimed land, taken land, a siege, a conquest, a battle or a refusal).

#include "context/game.h"

namespace varnholt {

inline constexpr int kStepCost = 4;
inline constexpr const char* kOutOfRange = "This field is out of your castle range. Build a keep for more range!";

// The current lord's army enters field (x, y).
void EnterField(Game& game, int x, int y);

// A move marker of the human lord's army: N, E, S, W. Hides the hover hints; without moves left it
// does nothing.
void MoveArmy(Game& game, int dx, int dy);

}  // namespace varnholt
