#pragma once
// The one way a player's action (core/action.h) reaches the rules: the screens and their keys hand
// it over through ApplyAction, the program's slot leads here.

#include "context/action.h"
#include "context/game.h"

namespace varnholt {

// Checks the action against the state of the game and carries it out (a refused action changes
// nothing but what the refusal shows), then hands the turn on if the action ended it.
void Apply(Game& game, const Action& action);

}  // namespace varnholt
