/*
 * Checks the site lookups and the turn update of sites: city timers and icons, garrisons, taxes,
 * market prices and stocks, items on sale, and the special rules of scenarios 9 and 12. Each test
 * sets up records in a fresh TestGame, calls UpdateSites once per simulated turn and reads the
 * same records back. Most rules are checked with the game's own random numbers over many turns, or
 * need none. Where one exact draw decides the result, a ScriptedRandom supplies the draws, which
 * then have to be queued in the order in which UpdateSites asks for them.
 */
#include "events/sites.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

#include <gtest/gtest.h>

#include <set>

namespace varnholt {
namespace {

using testing::ScriptedRandom;
using testing::TestGame;

// Fills slot s as an active city and returns the live record, so a test can go on changing it or
// switch it off in the same expression. Fields not named here, such as level, timer and stocks,
// keep what the slot already held.
Record& City(World& w, int s, int x, int y, int owner = 0) {
    Record& c = w.sites[s];
    c[site::kActive] = 1;
    c[site::kKind] = kCityKind;
    c[site::kX] = x;
    c[site::kY] = y;
    c[site::kOwner] = owner;
    return c;
}

TEST(Sites, LookupsSeeOnlyActiveSites) {
    TestGame t;
    World& w = t.game.world;
    // Two active cities share field (4, 4) to fix the search directions: SiteAt answers with the
    // lowest slot, 2, and LastSiteOfKind with the highest, 5. Slot 7 is also a city but inactive,
    // so it must not win as the last one.
    City(w, 2, 4, 4);
    City(w, 5, 4, 4);
    City(w, 7, 1, 1)[site::kActive] = 0;
    w.sites[8][site::kActive] = 1;
    w.sites[8][site::kKind] = -1;
    EXPECT_EQ(SiteAt(w, 4, 4), 2);
    EXPECT_EQ(SiteAt(w, 1, 1), 0);
    EXPECT_EQ(LastSiteOfKind(w, kCityKind), 5);
    EXPECT_TRUE(SiteKindPresent(w, -1));
    EXPECT_FALSE(SiteKindPresent(w, -2));
    EXPECT_EQ(SiteIcon(w, 8), "d2_icon_theme.bmp");
    EXPECT_EQ(SiteIcon(w, 7), "");
}

TEST(Sites, CityWithATimerShowsGreyWhoeverOwnsIt) {
    TestGame t;
    World& w = t.game.world;
    Record& c = City(w, 1, 3, 3, 2);
    // The timer counts down before the icon is judged: 2 becomes 1 and the city is still grey,
    // then 1 becomes 0 and the colour of owner 2 returns.
    c[site::kTimer] = 2;
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kTimer], 1);
    EXPECT_EQ(SiteIcon(w, 1), "d2_icon_village_grey.bmp");
    UpdateSites(t.game);
    EXPECT_EQ(SiteIcon(w, 1), "d2_icon_village_green.bmp");
    // A negative timer is set to 0 and not counted further down.
    c[site::kTimer] = -4;
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kTimer], 0);
}

TEST(Sites, GarrisonAndTaxesGrowByLevelAndTreasury) {
    TestGame t;
    World& w = t.game.world;
    Record& c = City(w, 1, 3, 3, 2);
    c[site::kCityLevel] = 2;
    // The second garrison slot isn't topped up for a city of this level: the 9 is overwritten with
    // 0.
    c[site::kFirstGarrison + 1] = 9;
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kFirstGarrison], 12);
    EXPECT_EQ(c[site::kFirstGarrison + 1], 0);
    EXPECT_EQ(c[site::kFirstGarrison + 2], 4);
    EXPECT_EQ(c[site::kStoredTaxes], 50);
    w.lords[2][lord::kTreasury] = 1;
    UpdateSites(t.game);
    // A treasury of 1 doubles the turn's taxes from 50 to 100, and they add to what is stored: 50
    // + 100 = 150.
    EXPECT_EQ(c[site::kStoredTaxes], 150);
}

TEST(Sites, MarketsStayInTheirRangesAndStocksUnderTheirCaps) {
    TestGame t;
    World& w = t.game.world;
    Record& c = City(w, 1, 3, 3);
    c[site::kFirstStock + 1] = 30;  // sold above the cap: it stays
    const std::array<std::pair<int32_t, int32_t>, 4> ranges{{{75, 135}, {100, 200}, {75, 135}, {300, 500}}};
    const std::array<int32_t, 4> caps{20, 14, 20, 10};
    std::array<std::set<int32_t>, 4> seen;
    for (int r = 0; r < 4; ++r) c[site::kFirstPrice + r] = 1000;  // a damaged price is brought back in range
    UpdateSites(t.game);
    // The price must sit exactly on its upper bound, so no swing may follow the clamp within the
    // same update.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(c[site::kFirstPrice + r], ranges[r].second) << r;
    for (int turn = 0; turn < 400; ++turn) {
        UpdateSites(t.game);
        for (int r = 0; r < 4; ++r) {
            const int32_t price = c[site::kFirstPrice + r];
            ASSERT_GE(price, ranges[r].first);
            ASSERT_LE(price, ranges[r].second);
            // Resource 1 starts with 30 in stock, over its cap of 14, and is left out here; its
            // own check comes after the loop.
            if (r != 1) {
                ASSERT_LE(c[site::kFirstStock + r], caps[r]);
            }
            seen[r].insert(price);
        }
    }
    EXPECT_EQ(c[site::kFirstStock + 1], 30);
    EXPECT_EQ(c[site::kFirstStock], 20);
    EXPECT_EQ(c[site::kFirstStock + 3], 10);
    for (int r = 0; r < 4; ++r) {
        EXPECT_GT(seen[r].size(), 10u) << r;  // the prices do move
        c[site::kFirstPrice + r] = -50;
    }
    UpdateSites(t.game);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(c[site::kFirstPrice + r], ranges[r].first) << r;
}

TEST(Sites, ItemSlotsNeverRepeatAnEarlierSlot) {
    TestGame t;
    World& w = t.game.world;
    Record& c = City(w, 1, 3, 3);
    // The offer depends on the human lord's hero: at hero level 2, items of levels 2 and 3 qualify
    // and level 4 doesn't.
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kHeroLevel] = 2;
    auto item = [&](int n, int level, int rarity) {
        w.items[n][item::kPresent] = 1;
        w.items[n][item::kLevel] = level;
        w.items[n][item::kRarity] = rarity;
    };
    item(10, 2, 2);
    item(11, 3, 4);
    item(12, 3, 2);
    item(13, 2, 1);  // Epic: never on sale
    item(14, 4, 2);  // too strong
    item(15, 2, 3);  // Common: weight 0
    std::set<int32_t> offered;
    for (int turn = 0; turn < 300; ++turn) {
        UpdateSites(t.game);
        const int32_t a = c[site::kFirstItemForSale];
        const int32_t b = c[site::kFirstItemForSale + 1];
        const int32_t d = c[site::kFirstItemForSale + 2];
        ASSERT_TRUE(a != b && a != d && b != d) << a << " " << b << " " << d;
        offered.insert({a, b, d});
    }
    // Zero would be in the set if a slot had ever been empty. With three different items out of
    // three in each turn, every slot was filled throughout.
    EXPECT_EQ(offered, (std::set<int32_t>{10, 11, 12}));

    w.items[12][item::kPresent] = 0;  // two items for three slots: one stays empty
    for (int turn = 0; turn < 50; ++turn) UpdateSites(t.game);
    std::multiset<int32_t> now{c[site::kFirstItemForSale], c[site::kFirstItemForSale + 1],
                               c[site::kFirstItemForSale + 2]};
    EXPECT_EQ(now.count(0), 1u);
}

// The draws of one city's update after its taxes: the market, then three empty item slots with
// nothing to offer.
void QueueMarketAndItems(ScriptedRandom& r) {
    // Two draws per resource: the price swing, answered with its middle value, and one out of 100,
    // answered with the highest. The fourth resource swings over 20 instead of 10.
    for (int32_t swing : {10, 10, 10, 20}) {
        r.Queue(swing, swing / 2);
        r.Queue(100, 99);
    }
    for (int slot = 0; slot < 3; ++slot) {
        r.Queue(100, 99);
        // A draw over an empty range is still made when no item qualifies, so it has to be in the
        // script too.
        r.Queue(0, 0);
    }
}

TEST(Sites, GraveyardScenarioStopsTaxesAndMayRaiseTheDead) {
    auto random = std::make_unique<ScriptedRandom>();
    // Taken before the move: TestGame then owns the generator, and r stays usable for as long as t
    // lives.
    ScriptedRandom& r = *random;
    TestGame t(std::move(random));
    World& w = t.game.world;
    w.scenarioSettings[2] = 9;
    Record& c = City(w, 1, 3, 3);
    Record& graveyard = w.sites[2];
    graveyard[site::kActive] = 1;
    graveyard[site::kKind] = -1;
    graveyard[site::kX] = 3;
    graveyard[site::kY] = 4;
    w.sites[6][site::kKind] = -2;  // gone
    w.sites[7][site::kKind] = -3;  // gone, and the highest

    // The draw for raising the dead comes before those of the market. A 5 out of 10000 just
    // misses; the 4 queued further down hits.
    r.Queue(10000, 5);
    QueueMarketAndItems(r);
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kStoredTaxes], 0);
    EXPECT_EQ(w.sites[7][site::kActive], 0);

    graveyard[site::kActive] = 2;  // only an active value of exactly 1 stops the taxes
    r.Queue(10000, 4);
    QueueMarketAndItems(r);
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kStoredTaxes], 50);
    // Of the two sites that are gone, only the one in the highest slot comes back; slot 6 has to
    // wait.
    EXPECT_EQ(w.sites[7][site::kActive], 1);
    EXPECT_EQ(w.sites[6][site::kActive], 0);
    EXPECT_TRUE(t.game.map.siteIcons[7].visible);

    // Slot 7 is active again and slot 6 no longer has a negative kind, so even a draw of 0 finds
    // no candidate. Done() confirms that the turn used exactly the queued draws.
    w.sites[6][site::kKind] = 0;
    r.Queue(10000, 0);  // nothing left to bring back
    QueueMarketAndItems(r);
    UpdateSites(t.game);
    EXPECT_TRUE(r.Done());
}

TEST(Sites, GateScenarioHoldsNoTaxesWhileTheGateStands) {
    TestGame t;
    World& w = t.game.world;
    w.scenarioSettings[2] = 12;
    Record& c = City(w, 1, 3, 3);
    c[site::kStoredTaxes] = 400;
    w.sites[4][site::kActive] = 1;
    w.sites[4][site::kKind] = -1;
    UpdateSites(t.game);
    // The 400 already stored are wiped, not merely kept from growing. With the gate gone, the city
    // starts over from 0 with 50.
    EXPECT_EQ(c[site::kStoredTaxes], 0);
    w.sites[4][site::kActive] = 0;
    UpdateSites(t.game);
    EXPECT_EQ(c[site::kStoredTaxes], 50);
}

TEST(Sites, GarrisonByEveryCityLevel) {
    struct Case {
        int32_t level;
        int32_t soldiers;
        int32_t archers;
    };
    // Levels above 3 get the garrison of level 3, as the row with level 7 shows.
    for (const Case& c : {Case{0, 2, 1}, Case{1, 6, 3}, Case{2, 12, 4}, Case{3, 18, 6}, Case{7, 18, 6}}) {
        SCOPED_TRACE(c.level);
        TestGame t;
        Record& city = City(t.game.world, 1, 3, 3);
        city[site::kCityLevel] = c.level;
        UpdateSites(t.game);
        EXPECT_EQ(city[site::kFirstGarrison], c.soldiers);
        EXPECT_EQ(city[site::kFirstGarrison + 2], c.archers);
    }
}

}  // namespace
}  // namespace varnholt
