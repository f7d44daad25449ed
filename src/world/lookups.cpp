#include "world/lookups.h"

#include <cstdlib>

#include "world/properties.h"

namespace varnholt {

int32_t StepDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

int32_t ScenarioNumber(const World& world) { return world.scenarioSettings[kScenarioNumberSetting]; }

int SiteAt(const World& world, int x, int y) {
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = world.sites[s];
        if (site[site::kActive] > 0 && site[site::kX] == x && site[site::kY] == y) return s;
    }
    return 0;
}

int LastSiteOfKind(const World& world, int32_t kind) {
    for (int s = kSiteCount; s >= 1; --s)
        if (world.sites[s][site::kActive] > 0 && world.sites[s][site::kKind] == kind) return s;
    return 0;
}

bool SiteKindPresent(const World& world, int32_t kind) { return LastSiteOfKind(world, kind) != 0; }

int SpawnAt(const World& world, int x, int y) {
    for (int s = 1; s <= kSpawnSlots; ++s) {
        const Record& slot = world.spawns[s];
        if (slot[spawn::kActive] > 0 && slot[spawn::kX] == x && slot[spawn::kY] == y) return s;
    }
    return 0;
}

bool Built(const World& world, int l, int building) {
    return world.lords.get(l, lord::kFirstBuilding + building - 1) != 0;
}

int32_t MaxHealth(const Record& hero) { return hero[hero::kBaseHealth] + hero[hero::kHealthBonus]; }

}  // namespace varnholt
