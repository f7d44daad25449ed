#pragma once
// The hero's experience and levels: 8 levels, one rise per gain, a full heal on every rise.

#include "context/game.h"

namespace varnholt {

inline constexpr int kTopHeroLevel = 8;

// Adds experience to the lord's hero, then runs the level check for the hero lord.
void GainExperience(Game& game, int lord, int amount);
// Raises the hero lord one level when its experience has reached what the next level needs.
void CheckLevel(Game& game);
// One level for the hero lord.
void RaiseLevel(Game& game);

}  // namespace varnholt
