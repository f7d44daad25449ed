#pragma once
// The hero's experience and levels. Not built yet: experience and levels do not change.

#include "frame/game.h"

namespace varnholt {

// Adds experience to the lord's hero, then runs the level check for the hero lord.
void GainExperience(Game& game, int lord, int amount);
// Raises the hero lord one level when its experience has reached what the next level needs.
void CheckLevel(Game& game);
// One level for the hero lord.
void RaiseLevel(Game& game);

}  // namespace varnholt
