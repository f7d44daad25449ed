#include "hero/dungeon_links.h"

#include <algorithm>

#include "frame/properties.h"
#include "hero/items.h"

namespace varnholt {

// The dungeon screen's rules are not in this tree yet; until they are, these calls do what the items
// need of them and nothing more.
void RefreshHeroPanel(Game&) {}
void RefreshFloor(Game&) {}
void FlashHeroHit(Game&) {}
void SettleFight(Game&) {}
void CollectTreasure(Game&) {}

void RecomputeHealth(Game& game) {
    World& world = game.world;
    for (int l = 1; l <= kLordCount; ++l) {
        Record& hero = world.hero(l);
        if (hero[hero::kAlive] <= 0) continue;
        int32_t bonus = 0;
        for (int slot = 1; slot <= backpack::kSlots; ++slot) {
            const Record& record = world.backpacks[static_cast<std::size_t>(l)][backpack::kFirstSlotRecord + slot];
            if (record[backpack::kOccupied] <= 0) continue;
            const int item = record[backpack::kItem];
            const int32_t quality = world.items.get(item, item::kHealthQuality);
            if (quality > 0) bonus += 5 * QualityStrength(world.items.get(item, item::kLevel), hero[hero::kLevel], quality);
        }
        hero[hero::kHealthBonus] = bonus;
        hero[hero::kHealth] = std::min(hero[hero::kHealth], hero[hero::kBaseHealth] + bonus);
    }
}

FightPause::FightPause(Game& game) : game_(game) {}
FightPause::~FightPause() { (void)paused_; }

}  // namespace varnholt
