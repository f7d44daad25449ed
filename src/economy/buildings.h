#pragma once
// The castle buildings. Not built yet: nothing costs anything and nothing is built.

#include <array>
#include <cstdint>

#include "frame/game.h"

namespace varnholt {

// Gold, honor, wood, iron, stone, gems.
using BuildingPrice = std::array<int32_t, 6>;

// What building n (1..9) costs a computer lord; all zero for any other n.
BuildingPrice BuildingCost(int building);
// A computer lord builds building n when it can pay; silent.
void BuildForComputer(Game& game, int lord, int building);

}  // namespace varnholt
