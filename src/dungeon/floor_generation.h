#pragma once
// A fresh random floor for each dungeon run: 13 or more connected rooms on the 7 x 5 grid, the
// stairway up away from the outer ring and the boss room five or more steps from it.

#include "context/game.h"

namespace varnholt {

inline constexpr int kFloorAttempts = 10001;
inline constexpr int kGrowthSteps = 21;

// Clears the room grid and grows a floor. On success the grid holds the floor and floor ready is
// set; after 10 001 rejected attempts the grid stays cleared and floor ready stays unset. Returns
// the number of attempts made (for the benchmark).
int GenerateFloor(Game& game);
// The type drawn for every room before corridors, stairway and boss room override it.
int32_t RandomRoomType(Game& game);

}  // namespace varnholt
