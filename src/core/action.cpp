/*
 * Hands the action to game.hooks, which decides what it does.
 */
#include "core/action.h"

#include "core/game.h"

namespace varnholt {

void ApplyAction(Game& game, const Action& action) { game.hooks.ApplyAction(game, action); }

}  // namespace varnholt
