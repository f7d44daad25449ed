#pragma once
// Army strength: the sum of the battalions' hit points. The computer lords weigh armies with it,
// the cities their garrisons, and the status report shows it.

#include <cstdint>

#include "world/world.h"

namespace varnholt {

// Soldiers, knights, archers, catapults and the other troops of an army record, each count times
// the hit points of one battalion of its unit type.
int32_t ArmyStrength(const World& world, int army);
// The same sum over a city's four garrison counts; a garrison has no other troops.
int32_t GarrisonStrength(const World& world, int site);

}  // namespace varnholt
