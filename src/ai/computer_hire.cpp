#include "ai/computer_hire.h"

#include <algorithm>
#include <array>

#include "context/game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Troop weights in the order the hire walks them.
struct Weights {
    int32_t catapults = 0, knights = 0, archers = 0, soldiers = 0;
};

Weights WeighAgainst(const World& w, int opponent) {
    if (opponent == 0) return {1, 2, 2, 1};
    const Record& o = w.armies[opponent];
    const int32_t soldiers = o[army::kSoldiers];
    const int32_t q = soldiers / 5;
    if (soldiers > 0) {
        const int32_t knights = o[army::kKnights], archers = o[army::kArchers], catapults = o[army::kCatapults];
        if (q > knights && q > archers && q > catapults) return {0, 2, 3, 2};
        if (q > knights && q < archers && q > catapults) return {0, 3, 2, 2};
        if (q < knights && q > archers && q > catapults) return {0, 3, 3, 2};
    }
    return {0, 2, 2, 1};
}

}  // namespace

void ComputerHire(Game& game, int32_t budget, int opponent) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return;
    if (opponent < 0 || opponent > kLordCount) opponent = 0;
    Record& lordRecord = w.lords[l];
    Record& own = w.armies[l];

    Weights weights = WeighAgainst(w, opponent);
    // A lord with nothing better to do saves for its first catapult.
    if (lordRecord[lord::kComputerStrategy] == strategy::kHire && own[army::kCatapults] == 0) weights = {1, 0, 0, 0};
    if (!Built(w, l, 1)) weights.soldiers = 0;
    if (!Built(w, l, 4)) weights.archers = 0;
    if (!Built(w, l, 6) && weights.knights > 0 && Built(w, l, 4)) {
        weights.archers = weights.knights;
        weights.knights = 0;
    }
    if (!Built(w, l, 6)) weights.knights = 0;
    if (!Built(w, l, 8)) weights.catapults = 0;
    const int32_t total = weights.catapults + weights.knights + weights.archers + weights.soldiers;
    if (total <= 0) return;

    const bool ring = ScenarioNumber(w) == 10 && lordRecord[lord::kThemeCounter] > 0;
    struct Purchase {
        int32_t weight;
        int32_t price;
        int count;  // army property
    };
    const std::array<Purchase, 4> purchases{{
        {weights.catapults, ring ? 4500 : 6000, army::kCatapults},
        {weights.knights, ring ? 750 : 1000, army::kKnights},
        {weights.archers, ring ? 600 : 800, army::kArchers},
        {weights.soldiers, ring ? 300 : 400, army::kSoldiers},
    }};
    int64_t remaining = budget;
    for (const Purchase& purchase : purchases) {
        if (purchase.weight <= 0) continue;
        int64_t amount = std::min<int64_t>(int64_t{budget / total} * purchase.weight, remaining);
        // Defending the castle, the rest of the money goes on soldiers.
        if (purchase.count == army::kSoldiers && lordRecord[lord::kComputerStrategy] == strategy::kDefend)
            amount = remaining;
        const int64_t n = amount / purchase.price;
        const int64_t cost = n * purchase.price;
        if (n <= 0 || lordRecord[lord::kGold] < cost) continue;
        lordRecord[lord::kGold] -= static_cast<int32_t>(cost);
        remaining -= cost;
        own[purchase.count] += static_cast<int32_t>(n);
    }
}

}  // namespace varnholt
