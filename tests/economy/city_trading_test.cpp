/*
 * Checks what an army's lord can do in a city and how resources change hands there, with a
 * travelling trader and among computer lords. The city tests share a fixture with one army
 * standing in one city, and vary the owner to open or close each action. Trading works on the
 * game's current offer: a city visit fills it and writes part of it back, while the plain trading
 * tests set prices and stocks in it directly. Resources count from 1 in the buy and sell calls but
 * from 0 in the offer's arrays, in the order wood, iron, stone, gems.
 */
#include "economy/city.h"
#include "economy/trading.h"
#include "events/sites.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::TestGame;

// Lord 1 (human) stands in city 3 at (6, 5), having come from (6, 4).
struct CityFixture : ::testing::Test {
    // The references below point into this game, and members are initialised in the order they are
    // declared, so it has to come first.
    TestGame t;
    World& w = t.game.world;
    Record& city = w.sites[3];
    Record& lord1 = w.lords[1];

    CityFixture() {
        w.currentLord = 1;
        lord1[lord::kController] = lord::kHuman;
        lord1[lord::kInPlay] = 1;
        w.armies[1][army::kX] = 6;
        w.armies[1][army::kY] = 5;
        w.armies[1][army::kPreviousX] = 6;
        w.armies[1][army::kPreviousY] = 4;
        w.armies[1][army::kSoldiers] = 5;
        w.armies[1][army::kMovesLeft] = 3;
        city[site::kActive] = 1;
        city[site::kKind] = kCityKind;
        city[site::kX] = 6;
        city[site::kY] = 5;
        city[site::kStoredTaxes] = 350;
        // The garrison's troop counts lie in consecutive properties: the first is read back as
        // soldiers and the one two further on as archers.
        city[site::kFirstGarrison] = 12;
        city[site::kFirstGarrison + 2] = 4;
    }
};

TEST_F(CityFixture, StatusFollowsTheOwner) {
    struct Case {
        int owner;
        const char* title;
        bool attack, taxes, trade, items;
    };
    // A neutral city can be attacked or traded with, an own city offers everything but the attack,
    // and a hostile one leaves only the attack. The tax caption names the stored gold even where
    // collecting is barred.
    for (const Case& c :
         {Case{0, "City (Neutral)", true, false, true, false}, Case{1, "City (Friendly)", false, true, true, true},
          Case{2, "City (Hostile)", true, false, false, false}}) {
        SCOPED_TRACE(c.title);
        city[site::kOwner] = c.owner;
        const CityStatus s = CityStatusHere(w);
        EXPECT_TRUE(s.present);
        EXPECT_EQ(s.title, c.title);
        EXPECT_EQ(s.taxCaption, "Collect taxes (350 gold)");
        EXPECT_EQ(s.attack, c.attack);
        EXPECT_EQ(s.collectTaxes, c.taxes);
        EXPECT_EQ(s.trade, c.trade);
        EXPECT_EQ(s.buyItems, c.items);
        EXPECT_TRUE(s.leave);
        EXPECT_EQ(s.soldiers, 12);
        EXPECT_EQ(s.archers, 4);
    }
    // One column aside there is no city under the army, so the status must report none.
    w.armies[1][army::kX] = 7;
    EXPECT_FALSE(CityStatusHere(w).present);
}

TEST_F(CityFixture, LeavingStepsBackUnlessTheCityIsOurs) {
    for (int owner : {0, 2, 1}) {
        SCOPED_TRACE(owner);
        city[site::kOwner] = owner;
        // The round before may have moved the army back to (6, 4), so each round places it in the
        // city again. Both squares have x 6, which is why only y is compared.
        w.armies[1][army::kX] = 6;
        w.armies[1][army::kY] = 5;
        LeaveCity(t.game);
        EXPECT_EQ(w.armies[1][army::kY], owner == 1 ? 5 : 4);
        EXPECT_EQ(t.port.closedScreens.back(), Screen::City);
    }
}

TEST_F(CityFixture, AttackSetsTheGarrisonUpAsTheNeutralArmyOffTheMap) {
    city[site::kOwner] = 2;
    // These leftovers in the neutral army and its lord must be cleared by the attack, or 7 extra
    // troops would join the garrison.
    w.armies[0][army::kOtherTroops] = 7;
    w.lords[0][lord::kCastleX] = 4;
    t.port.Expect(Dialog::PictureMessage);  // the battle begins
    AttackCity(t.game);
    const Record& a0 = w.armies[0];
    EXPECT_EQ(a0[army::kSoldiers], 12);
    EXPECT_EQ(a0[army::kKnights], 0);
    EXPECT_EQ(a0[army::kArchers], 4);
    EXPECT_EQ(a0[army::kOtherTroops], 0);
    // The garrison fights as army 0 without a square of its own; the site number 3 kept below ties
    // the battle to the city.
    EXPECT_EQ(a0[army::kX], -1);
    EXPECT_EQ(a0[army::kY], -1);
    EXPECT_EQ(w.lords[0][lord::kCastleX], 0);
    EXPECT_EQ(w.enemySide.neutralPicture, 1);
    EXPECT_EQ(w.enemySide.eventSite, 3);
    EXPECT_TRUE(BattleRunning(t.game));
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);
    EXPECT_EQ(t.port.closedScreens.back(), Screen::City);
}

TEST_F(CityFixture, TaxesGoToTheOwnerOnly) {
    // The stored taxes must survive this refused attempt, since the same 350 gold is collected
    // after the owner changes.
    city[site::kOwner] = 2;
    CollectTaxes(t.game);
    EXPECT_EQ(lord1[lord::kGold], 0);
    city[site::kOwner] = 1;
    CollectTaxes(t.game);
    EXPECT_EQ(lord1[lord::kGold], 350);
    EXPECT_EQ(city[site::kStoredTaxes], 0);
}

TEST_F(CityFixture, TradingWritesTheStocksBackButNotThePrices) {
    city[site::kFirstPrice] = 100;
    city[site::kFirstStock] = 20;
    city[site::kFirstStock + 3] = 0;
    lord1[lord::kGold] = 1000;
    lord1[lord::kIron] = 2;
    // Runs while the trading screen is open, standing in for the player's clicks, so it has to be
    // set before the visit starts.
    t.port.onModal[Screen::Trading] = [&] {
        BuyResource(t.game, 1);
        // Changes the offer's price during the visit, so that the city's price still being 100
        // afterwards proves it is not written back.
        t.game.trade.prices[0] = 1;
        SellResource(t.game, 2);
        SellResource(t.game, 2);
        SellResource(t.game, 2);  // nothing left to sell: nothing happens
        t.port.Expect(Dialog::Notice);
        BuyResource(t.game, 4);
    };
    TradeInCity(t.game);
    // One wood bought takes the stock from 20 to 19; the two iron sold raise the next one from 0
    // to 2.
    EXPECT_EQ(city[site::kFirstStock], 19);
    EXPECT_EQ(city[site::kFirstStock + 1], 2);
    EXPECT_EQ(city[site::kFirstPrice], 100);
    EXPECT_EQ(lord1[lord::kWood], 1);
    EXPECT_EQ(lord1[lord::kIron], 0);
    EXPECT_EQ(t.port.dialogs.back().text, kNotInStock);
}

TEST_F(CityFixture, HeroItemsNeedTheGuildhouse) {
    city[site::kOwner] = 1;
    t.port.Expect(Dialog::Notice);
    BuyHeroItems(t.game);
    EXPECT_EQ(t.port.dialogs.back().text, kNeedGuildhouse);
    lord1[lord::kGuildhouse] = 1;
    BuyHeroItems(t.game);  // the guild opens instead of the refusal
    // Still the one dialog from the first call, so the second was not refused.
    EXPECT_EQ(t.port.dialogs.size(), 1u);
}

TEST(Trading, BuyingNeedsMoreGoldThanThePriceAndSellingHasNoCap) {
    TestGame t;
    Record& l = t.game.world.lords[1];
    t.game.trade.prices = {120, 150, 100, 400};
    t.game.trade.stocks = {5, 5, 20, 1};
    // Gold equal to the price is not enough, and the purchase fails without a notice. With 121
    // gold it goes through and leaves 1.
    l[lord::kGold] = 120;
    BuyResource(t.game, 1);
    EXPECT_EQ(l[lord::kWood], 0);
    EXPECT_EQ(t.game.trade.stocks[0], 5);
    EXPECT_TRUE(t.port.dialogs.empty());
    l[lord::kGold] = 121;
    BuyResource(t.game, 1);
    EXPECT_EQ(l[lord::kWood], 1);
    EXPECT_EQ(l[lord::kGold], 1);

    l[lord::kStone] = 2;
    SellResource(t.game, 3);
    SellResource(t.game, 3);
    // Selling lifts the stock past its starting 20, and two stones at 100 each bring the gold from
    // 1 to 201.
    EXPECT_EQ(t.game.trade.stocks[2], 22);
    EXPECT_EQ(l[lord::kGold], 201);
    EXPECT_EQ(BuyCaption(t.game, 3), "Buy stone (22 left)");
    EXPECT_EQ(SellCaption(3), "Sell stones");
    EXPECT_EQ(PriceLabel(t.game, 4), "400 $");
}

TEST(Trading, TravellingTraderOffersStayInTheirRanges) {
    TestGame t;
    // The offer is random, so many rolls are checked against both bounds; the assertions stop at
    // the first one out of range.
    for (int i = 0; i < 300; ++i) {
        RollTradeOffer(t.game);
        const TradeOffer& o = t.game.trade;
        ASSERT_TRUE(o.prices[0] >= 40 && o.prices[0] <= 149);
        ASSERT_TRUE(o.prices[1] >= 50 && o.prices[1] <= 249);
        ASSERT_TRUE(o.prices[2] >= 40 && o.prices[2] <= 149);
        ASSERT_TRUE(o.prices[3] >= 200 && o.prices[3] <= 599);
        ASSERT_TRUE(o.stocks[0] >= 10 && o.stocks[0] <= 19);
        ASSERT_TRUE(o.stocks[1] >= 5 && o.stocks[1] <= 9);
        ASSERT_TRUE(o.stocks[2] >= 10 && o.stocks[2] <= 16);
        ASSERT_TRUE(o.stocks[3] >= 2 && o.stocks[3] <= 5);
    }
}

// A computer lord saving for the Stables (wood 8, iron 4, stone 2) trades at fixed prices.
TEST(Trading, ComputerSellsTheExcessAndBuysWhatItsGoalNeeds) {
    struct Case {
        const char* name;
        int32_t strategy;
        int32_t gold;
        std::array<int32_t, 4> held;
        std::array<int32_t, 4> after;
        int32_t goldAfter;
    };
    // Excess is what is held beyond the goal's need: 10 wood against 8 sells 2, 5 stone against 2
    // sells 3, and the gem is not needed at all. The careful lord keeps that gem because 300 is
    // too low a price for him. In the fourth case 200 gold buys one wood at 100, and the 100 left
    // does not exceed the price, so buying stops.
    const std::vector<Case> cases{
        {"sells the excess", 10, 0, {10, 4, 5, 1}, {8, 4, 2, 0}, 2 * 100 + 3 * 100 + 1 * 300},
        {"careful: only good prices", 30, 0, {10, 4, 5, 1}, {8, 4, 2, 1}, 2 * 100 + 3 * 100},
        {"buys up to the need", 20, 1000, {6, 1, 2, 0}, {8, 4, 2, 0}, 1000 - 2 * 100 - 3 * 150},
        {"buys only while gold exceeds the price", 40, 200, {0, 0, 0, 0}, {1, 0, 0, 0}, 100},
        {"buys nothing without the buying strategy", 10, 5000, {0, 0, 0, 0}, {0, 0, 0, 0}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        Record& l = t.game.world.lords[2];
        l[lord::kComputerStrategy] = c.strategy;
        l[lord::kBuildingGoal] = 6;
        l[lord::kGold] = c.gold;
        // Relies on the four resource properties being consecutive and in the same order as the
        // offer's prices.
        for (int r = 0; r < 4; ++r) l[lord::kWood + r] = c.held[static_cast<std::size_t>(r)];
        t.game.trade.prices = {100, 150, 100, 300};
        ComputerSellExcess(t.game, 2);
        // The test itself picks who buys, so the last case shows that the selling step alone never
        // spends gold.
        if (c.strategy == 20 || c.strategy == 40) ComputerBuyNeeds(t.game, 2);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(l[lord::kWood + r], c.after[static_cast<std::size_t>(r)]) << r;
        EXPECT_EQ(l[lord::kGold], c.goldAfter);
    }
}

TEST(Trading, ComputerBuysGemsBeforeTheOtherResources) {
    // Saving for the keep (wood 6, stone 6, gems 2) with gold for two gems or six wood: the gems.
    TestGame t;
    Record& l = t.game.world.lords[2];
    l[lord::kBuildingGoal] = 3;
    l[lord::kGold] = 700;
    t.game.trade.prices = {100, 150, 100, 300};
    ComputerBuyNeeds(t.game, 2);
    EXPECT_EQ(l[lord::kGems], 2);
    EXPECT_EQ(l[lord::kWood], 0);
    // Two gems at 300 take 700 down to 100, which does not exceed the wood price of 100, so no
    // wood follows.
    EXPECT_EQ(l[lord::kGold], 100);
}

TEST(Trading, CarefulComputerSellsOnlyAtItsLowestPrices) {
    // Wood and stone from 75, iron from 200, gems from 400; without a goal everything is excess.
    for (const bool atTheLowest : {false, true}) {
        SCOPED_TRACE(atTheLowest);
        TestGame t;
        Record& l = t.game.world.lords[2];
        l[lord::kComputerStrategy] = 30;
        for (int r = 0; r < 4; ++r) l[lord::kWood + r] = 1;
        // One gold below each limit must block the sale, while the limit itself is accepted: 74
        // keeps the wood, 75 sells it.
        const int32_t off = atTheLowest ? 0 : 1;
        t.game.trade.prices = {75 - off, 200 - off, 75 - off, 400 - off};
        ComputerSellExcess(t.game, 2);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(l[lord::kWood + r], atTheLowest ? 0 : 1) << r;
        // One of each sold at its lowest price gives 75 + 200 + 75 + 400 = 750.
        EXPECT_EQ(l[lord::kGold], atTheLowest ? 750 : 0);
    }
}

}  // namespace
}  // namespace varnholt
