/*
 * Checks hiring through the game's rules without a screen: each test builds a fresh game, sets
 * lord 1's gold, buildings or tutorial state, calls HireTroop or a price function, then reads the
 * lord and army records and the dialogs the port recorded. A dialog has to be announced with
 * Expect before the call that opens it.
 */
#include "economy/hiring.h"
#include "support/test_game.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::TestGame;

void AllBuildings(Record& l) {
    for (int b = 0; b < 9; ++b) l[lord::kFirstBuilding + b] = 1;
}

TEST(Hiring, ExactlyThePriceHiresAndLeavesNoGold) {
    TestGame t;
    World& w = t.game.world;
    AllBuildings(w.lords[1]);
    // 6000 is the full catapult price, so this is the boundary where gold equal to the price must
    // still be enough.
    w.lords[1][lord::kGold] = 6000;
    HireTroop(t.game, 4);
    EXPECT_EQ(w.lords[1][lord::kGold], 0);
    EXPECT_EQ(w.armies[1][army::kCatapults], 1);
    EXPECT_TRUE(t.port.dialogs.empty());
}

TEST(Hiring, RingPricesOnlyInScenarioTenWithTheRing) {
    struct Case {
        int scenario;
        int ring;
        std::array<int32_t, 4> prices;
    };
    // The first row is three quarters of the others, for example 400 * 3 / 4 = 300; the other rows
    // each break one half of the condition.
    for (const Case& c : {Case{10, 1, {300, 750, 600, 4500}}, Case{10, 0, {400, 1000, 800, 6000}},
                          Case{3, 2, {400, 1000, 800, 6000}}}) {
        SCOPED_TRACE(c.scenario * 10 + c.ring);
        TestGame t;
        t.game.world.scenarioSettings[2] = c.scenario;
        t.game.world.lords[1][lord::kThemeCounter] = c.ring;
        for (int type = 1; type <= 4; ++type) EXPECT_EQ(TroopPrice(t.game, 1, type), c.prices[type - 1]);
        EXPECT_EQ(TroopPriceLabel(t.game, 1, 2), "(Fast Melee / " + std::to_string(c.prices[1]) + " gold)");
    }
}

TEST(Hiring, MissingBuildingIsToldBeforeMissingGold) {
    TestGame t;
    World& w = t.game.world;
    // 10 gold is below the archers' 800, so both refusals apply and the notice shows which is
    // checked first.
    w.lords[1][lord::kGold] = 10;
    t.port.Expect(Dialog::Notice);
    HireTroop(t.game, 3);
    EXPECT_EQ(t.port.dialogs.back().text, "You need to build a \"bowmaker\" house to hire archers!");

    w.lords[1][lord::kBowmaker] = 1;
    t.port.Expect(Dialog::Notice);
    HireTroop(t.game, 3);
    EXPECT_EQ(t.port.dialogs.back().text, kNotEnoughMoney);
    EXPECT_EQ(w.armies[1][army::kArchers], 0);
    EXPECT_EQ(w.lords[1][lord::kGold], 10);
}

TEST(Hiring, TutorialAsksForSixSoldiersThenMovesOn) {
    TestGame t;
    World& w = t.game.world;
    AllBuildings(w.lords[1]);
    w.lords[1][lord::kGold] = 5000;
    // Four soldiers and one hire make five, which still brings the lesson; the second hire makes
    // six and moves the step on.
    w.armies[1][army::kSoldiers] = 4;
    t.game.tutorial.running = true;
    t.game.tutorial.step = kTutorialSoldierStep;
    t.port.Expect(Dialog::Notice);
    HireTroop(t.game, 1);
    EXPECT_EQ(t.port.dialogs.back().text, kSoldierLesson);
    EXPECT_EQ(t.game.tutorial.step, kTutorialSoldierStep);
    HireTroop(t.game, 1);
    EXPECT_EQ(t.game.tutorial.step, kTutorialHireBackStep);
    EXPECT_EQ(t.port.dialogs.size(), 1u);
}

}  // namespace
}  // namespace varnholt
