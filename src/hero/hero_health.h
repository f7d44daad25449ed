#pragma once
// The hero's health as its items change it.

#include "context/game.h"

namespace varnholt {

// Recomputes the items' health bonus of every alive hero and cuts health down to the new maximum.
// It never heals.
void RecomputeHeroHealth(Game& game);

}  // namespace varnholt
