#pragma once
// Small look-ups many subsystems share: distances on the map, the site or spawn on a field, the
// scenario number, a lord's buildings and a hero's greatest health.

#include <cstdint>

#include "world/world.h"

namespace varnholt {

inline constexpr int kCityKind = 1;
inline constexpr int kScenarioNumberSetting = 2;

// Manhattan distance between two fields.
int32_t StepDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The scenario number that selects the theme; 0 once a theme has ended.
int32_t ScenarioNumber(const World& world);

// The lowest active site at (x, y), or 0.
int SiteAt(const World& world, int x, int y);
// The highest active site of this kind, or 0.
int LastSiteOfKind(const World& world, int32_t kind);
bool SiteKindPresent(const World& world, int32_t kind);

// The lowest active spawn slot at (x, y), or 0.
int SpawnAt(const World& world, int x, int y);

// Whether lord l has building 1..9 (any non-zero value counts, as the computer lords read it).
bool Built(const World& world, int l, int building);

// Base health plus the items' health bonus.
int32_t MaxHealth(const Record& hero);

}  // namespace varnholt
