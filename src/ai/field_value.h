#pragma once
// What a field of the map is worth to the current computer lord: castles to avoid or to take,
// spawns to collect, sites worth a visit, armies to fear or to beat, and the castle range.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

// The value of field (x, y) for the current lord.
int32_t FieldValue(const Game& game, int x, int y);

// The lord whose castle stands on (x, y) and owns it, or 0.
int CastleOwnerAt(const World& world, int x, int y);

}  // namespace varnholt
