/*
 * Runs the per-turn update of the map's sites. UpdateSites walks the active ones, ages their
 * timers and passes cities on to UpdateCity, which resets the garrison, grows the stored taxes,
 * moves the market and restocks the items. The results are written straight into the site records
 * of the World, so a change made for one city is already visible to the cities handled after it.
 */
#include "events/sites.h"

#include <algorithm>
#include <cstdint>

#include "display/map_display.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kGraveyardScenario = 9;
constexpr int kGateScenario = 12;
constexpr int32_t kTaxGrowth = 50;
constexpr int32_t kGraveyardReturnDraw = 10000;
constexpr int32_t kGraveyardReturnChance = 5;
constexpr int kItemSlots = 3;
constexpr int32_t kItemRedrawChance = 20;
constexpr int32_t kEpic = 1;
constexpr int32_t kRare = 2;
constexpr int32_t kCommon = 3;

struct MarketRule {
    int32_t startPrice;
    int32_t lowest;
    int32_t highest;
    int32_t cap;
    int32_t swing;  // the price moves by Random(swing) - swing / 2
};
// Wood, iron, stone, gems.
constexpr std::array<MarketRule, 4> kMarket{{
    {100, 75, 135, 20, 10},
    {150, 100, 200, 14, 10},
    {100, 75, 135, 20, 10},
    {400, 300, 500, 10, 20},
}};

// Soldiers and archers a city of this level keeps between turns.
std::pair<int32_t, int32_t> TurnGarrison(int32_t level) {
    if (level >= 3) return {18, 6};
    if (level == 2) return {12, 4};
    if (level == 1) return {6, 3};
    return {2, 1};
}

// A negative kind marks a theme site. It has to be active, so a cleared one no longer counts.
bool ActiveThemeSiteAt(const World& w, int x, int y) {
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = w.sites[s];
        if (site[site::kActive] == 1 && site[site::kKind] < 0 && site[site::kX] == x && site[site::kY] == y)
            return true;
    }
    return false;
}

// Looks at the four straight neighbours only; a theme site diagonal to the city does not count.
bool NextToActiveThemeSite(const World& w, int x, int y) {
    return ActiveThemeSiteAt(w, x + 1, y) || ActiveThemeSiteAt(w, x - 1, y) || ActiveThemeSiteAt(w, x, y + 1) ||
           ActiveThemeSiteAt(w, x, y - 1);
}

// A cleared graveyard may rise again: the highest theme site that is gone comes back.
void MaybeBringBackThemeSite(Game& game) {
    // The draw passes for 5 in 10000. GrowTaxes calls this for each active city, so the chance per
    // turn rises with the number of cities.
    if (game.Random(kGraveyardReturnDraw) >= kGraveyardReturnChance) return;
    for (int s = kSiteCount; s >= 1; --s) {
        Record& site = game.world.sites[s];
        if (site[site::kActive] == 0 && site[site::kKind] < 0) {
            site[site::kActive] = 1;
            RefreshSiteIcon(game, s);
            return;
        }
    }
}

void GrowTaxes(Game& game, int s) {
    World& w = game.world;
    Record& city = w.sites[s];
    int32_t growth = kTaxGrowth;
    if (ScenarioNumber(w) == kGraveyardScenario) {
        // Checked before a theme site may return, so a site that rises in this call does not stop
        // this city's growth until the next turn.
        if (NextToActiveThemeSite(w, city[site::kX], city[site::kY])) growth = 0;
        MaybeBringBackThemeSite(game);
    }
    city[site::kStoredTaxes] += growth;
    const int32_t owner = city[site::kOwner];
    // A treasury adds the growth a second time: 50 becomes 100, while a growth of 0 stays 0.
    if (World::IsLord(owner) && w.lords[owner][lord::kTreasury] == 1) city[site::kStoredTaxes] += growth;
    // Comes last because it wipes the whole store, including taxes saved up in earlier turns, not
    // just this turn's growth.
    if (ScenarioNumber(w) == kGateScenario && SiteKindPresent(w, -1)) city[site::kStoredTaxes] = 0;
}

void MoveMarket(Game& game, Record& city) {
    for (std::size_t r = 0; r < kMarket.size(); ++r) {
        const MarketRule& rule = kMarket[r];
        int32_t& price = city[site::kFirstPrice + static_cast<int>(r)];
        int32_t& stock = city[site::kFirstStock + static_cast<int>(r)];
        // A price of 0 means not set yet. The clamp below keeps prices from returning to 0, so
        // this start happens once per city and resource.
        if (price == 0) price = rule.startPrice;
        price += game.Random(rule.swing) - rule.swing / 2;
        // Example for wood: at 134 a move of +4 gives 138, which is cut back to 135.
        price = std::clamp(price, rule.lowest, rule.highest);
        // Stock grows by one on about half the turns until it reaches the cap. Stock already above
        // the cap is left alone.
        if (game.Random(100) < 50 && stock < rule.cap) stock += 1;
    }
}

// The hero level the cities stock items for: that of the human lord (the highest-numbered one).
int32_t ShopLevel(const World& w) {
    // Lord 1 is the fallback when no lord is human.
    int human = 1;
    for (int l = 1; l <= kLordCount; ++l)
        if (w.lords[l][lord::kController] == lord::kHuman) human = l;
    return w.lords[human][lord::kHeroLevel];
}

// The share an item has in DrawItem's lottery; 0 keeps it out. Only items of the given level or
// the next one take part, and there a rare one weighs 200 against 50 for the default case.
int32_t ItemWeight(const Record& item, int32_t level) {
    if (item[item::kPresent] <= 0) return 0;
    if (item[item::kLevel] != level && item[item::kLevel] != level + 1) return 0;
    switch (item[item::kRarity]) {
    case kEpic: return 0;
    case kRare: return 200;
    case kCommon: return 0;
    default: return 50;
    }
}

// A weighted draw that skips the first upTo entries of excluded. With weights 50, 200 and 50 the
// total is 300; for r = 120 the running sum goes 50, 250 and the second item is taken. Returns 0,
// an empty slot, when no item has weight.
int32_t DrawItem(Game& game, int32_t level, const std::array<int32_t, kItemSlots>& excluded, int upTo) {
    const World& w = game.world;
    auto isExcluded = [&](int number) {
        for (int i = 0; i < upTo; ++i)
            if (excluded[static_cast<std::size_t>(i)] == number) return true;
        return false;
    };
    int64_t total = 0;
    for (int n = 1; n <= kItemCount; ++n)
        if (!isExcluded(n)) total += ItemWeight(w.items[n], level);
    const int32_t r = game.Random(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX))) + 1;
    int64_t sum = 0;
    for (int n = 1; n <= kItemCount; ++n) {
        if (isExcluded(n)) continue;
        const int32_t weight = ItemWeight(w.items[n], level);
        sum += weight;
        if (weight > 0 && sum >= r) return n;
    }
    return 0;
}

// Each slot is drawn anew when empty, at one chance in five, or when it holds an item an earlier
// slot now offers (so the three offers always differ).
void RestockItems(Game& game, Record& city) {
    const int32_t level = ShopLevel(game.world);
    std::array<int32_t, kItemSlots> offers{};
    for (int slot = 0; slot < kItemSlots; ++slot) {
        int32_t& offer = city[site::kFirstItemForSale + slot];
        const int32_t draw = game.Random(100);
        bool repeated = false;
        for (int i = 0; i < slot; ++i)
            repeated = repeated || (offer != 0 && offers[static_cast<std::size_t>(i)] == offer);
        // Only the earlier slots are excluded, so the draw may return this slot's old item or one
        // that a later slot holds. In the latter case the later slot sees the repeat and draws
        // again.
        if (offer == 0 || draw < kItemRedrawChance || repeated) offer = DrawItem(game, level, offers, slot);
        offers[static_cast<std::size_t>(slot)] = offer;
    }
}

// The garrison is set, not added to: losses are made good each turn, and units above the level's
// numbers are lost, whoever owns the city.
void UpdateCity(Game& game, int s) {
    Record& city = game.world.sites[s];
    const auto [soldiers, archers] = TurnGarrison(city[site::kCityLevel]);
    city[site::kFirstGarrison] = soldiers;
    city[site::kFirstGarrison + 1] = 0;
    city[site::kFirstGarrison + 2] = archers;
    city[site::kFirstGarrison + 3] = 0;
    GrowTaxes(game, s);
    MoveMarket(game, city);
    RestockItems(game, city);
}

}  // namespace

void UpdateSites(Game& game) {
    for (int s = 1; s <= kSiteCount; ++s) {
        Record& site = game.world.sites[s];
        // Inactive sites are skipped entirely, so their timers stand still.
        if (site[site::kActive] <= 0) continue;
        if (site[site::kTimer] > 0) site[site::kTimer] -= 1;
        else if (site[site::kTimer] < 0) site[site::kTimer] = 0;
        if (site[site::kKind] == kCityKind) UpdateCity(game, s);
    }
}

}  // namespace varnholt
