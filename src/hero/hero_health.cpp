#include "hero/hero_health.h"

#include <algorithm>

#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {

void RecomputeHeroHealth(Game& game) {
    World& w = game.world;
    for (int l = 1; l <= kLordCount; ++l) {
        Record& h = w.hero(l);
        if (h[hero::kAlive] <= 0) continue;
        // 64 bits against the item file's numbers; the bonus keeps a file number's bound, so that the
        // base health (bounded where it was read) plus the bonus stays inside 32 bits.
        int64_t bonus = 0;
        for (int s = 1; s <= backpack::kSlots; ++s) {
            const Record& slot = w.backpacks[static_cast<std::size_t>(l)][backpack::kFirstSlotRecord + s];
            if (slot[backpack::kOccupied] != 1) continue;
            const int item = slot[backpack::kItem];
            const int64_t quality = w.items.get(item, item::kHealthQuality);
            if (quality <= 0) continue;
            bonus += 5 * std::max<int64_t>(0, int64_t{w.items.get(item, item::kLevel)} - h[hero::kLevel] + quality);
        }
        h[hero::kHealthBonus] = BoundFileNumber(bonus);
        h[hero::kHealth] = std::min(h[hero::kHealth], MaxHealth(h));
    }
}

}  // namespace varnholt
