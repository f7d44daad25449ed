#include "world/army_strength.h"

#include "world/properties.h"

namespace varnholt {
namespace {

// Unit types 1..4 are soldiers, knights, archers and catapults.
constexpr int kRegularKinds = 4;

}  // namespace

int32_t ArmyStrength(const World& world, int army) {
    const auto& armies = world.armies;
    int64_t sum = 0;
    for (int kind = 0; kind < kRegularKinds; ++kind)
        sum += int64_t{armies.get(army, army::kSoldiers + kind)} * world.unitStat(kind + 1, kUnitHitPoints);
    sum += int64_t{armies.get(army, army::kOtherTroops)} *
           world.unitStat(armies.get(army, army::kOtherUnitType), kUnitHitPoints);
    return static_cast<int32_t>(sum);
}

int32_t GarrisonStrength(const World& world, int site) {
    int64_t sum = 0;
    for (int kind = 0; kind < kRegularKinds; ++kind)
        sum += int64_t{world.sites.get(site, site::kFirstGarrison + kind)} * world.unitStat(kind + 1, kUnitHitPoints);
    return static_cast<int32_t>(sum);
}

}  // namespace varnholt
