/*
 * Forwards actions through the game's hooks, keeping callers independent of the rules.
 */
#include "context/action.h"

#include "context/game.h"

namespace varnholt {

void ApplyAction(Game& game, const Action& action) { game.hooks.ApplyAction(game, action); }

}  // namespace varnholt
