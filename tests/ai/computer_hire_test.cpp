/*
 * Checks what a computer lord buys with a given budget, using a table of cases. Each case starts
 * from a fresh campaign, applies its own changes, calls ComputerHire once and compares lord 2's
 * troops and remaining gold. The expected numbers rest on prices of 6000 for a catapult, 1000 for
 * a knight, 800 for an archer and 400 for a soldier; where weights apply, each kind's share is
 * rounded down to whole troops.
 */
#include "ai/computer_hire.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>

#include "ai/ai_fixture.h"
#include "ai/strategy.h"

namespace varnholt {
namespace {

using testing::AiGame;
using testing::BuildAll;

struct HireCase {
    const char* name;
    std::function<void(World&)> setup;
    int32_t budget;
    // Lord whose army the purchase answers; 0 means no opponent.
    int opponent;
    std::array<int32_t, 4> hired;  // catapults, knights, archers, soldiers added
    // Counted from the lord's whole gold, not from the budget: 10000 - 800 = 9200 in the first
    // case.
    int32_t goldLeft;
};

// Lord 2 hires; without a setup it has 10000 gold, every building, strategy 0 and 4 soldiers.
const std::vector<HireCase>& HireCases() {
    static const std::vector<HireCase> cases{
        {"OnlyBarracksBuysTwoSoldiersForAThousand",
         [](World& w) {
             // Undoes BuildAll first, then restores the barracks. The budget of 1000 pays for 2
             // soldiers at 400, and the last 200 stays unspent.
             for (int b = 0; b < 9; ++b) w.lords[2][lord::kFirstBuilding + b] = 0;
             w.lords[2][lord::kBarracks] = 1;
         },
         1000,
         0,
         {0, 0, 0, 2},
         9200},
        // W = 6: 1666 per weight; too little for a catapult, 3 knights, 4 archers, 4 soldiers.
        {"NoOpponentWeighsAllFour", [](World&) {}, 10000, 0, {0, 3, 4, 4}, 10000 - 3000 - 3200 - 1600},
        {"SoldierHeavyOpponent",
         [](World& w) { w.armies[1][army::kSoldiers] = 20; },  // q = 4: S 2, K 2, A 3 (W 7, 1428 each)
         10000,
         1,
         {0, 2, 5, 7},
         10000 - 2000 - 4000 - 2800},
        {"ArcherHeavyOpponent",
         [](World& w) {
             // 7000 over W = 7 is 1000 per weight: 3000 buys 3 knights, 2000 buys 2 archers and
             // 2000 buys 5 soldiers.
             w.armies[1][army::kSoldiers] = 5;
             w.armies[1][army::kArchers] = 3;  // q = 1 < archers: S 2, K 3, A 2
         },
         7000,
         1,
         {0, 3, 2, 5},
         10000 - 3000 - 1600 - 2000},
        {"OpponentWithoutSoldiersKeepsTheStartWeights",
         [](World& w) { w.armies[1][army::kSoldiers] = 0; },
         5000,
         1,
         {0, 2, 2, 2},
         10000 - 2000 - 1600 - 800},
        {"DefenceSpendsTheRestOnSoldiers",
         [](World& w) { w.lords[2][lord::kComputerStrategy] = strategy::kDefend; },
         5000,
         1,
         {0, 2, 2, 3},
         10000 - 2000 - 1600 - 1200},
        {"HireStrategySavesForTheFirstCatapult",
         [](World& w) { w.lords[2][lord::kComputerStrategy] = strategy::kHire; },
         10000,
         0,
         {1, 0, 0, 0},
         4000},
        {"NoStablesGivesKnightsWeightToArchers",
         [](World& w) { w.lords[2][lord::kStables] = 0; },
         10000,
         0,
         {0, 0, 6, 6},
         10000 - 4800 - 2400},
        {"TheRingLowersEveryPrice",
         [](World& w) {
             // Prices drop by a quarter, to 750, 600 and 300. With W = 6, the shares of 3333, 3333
             // and 1666 buy 4 knights, 5 archers and 5 soldiers.
             w.scenarioSettings[2] = 10;
             w.lords[2][lord::kThemeCounter] = 1;
         },
         10000,
         0,
         {0, 4, 5, 5},
         10000 - 3000 - 3000 - 1500},
        {"KnightHeavyOpponent",
         [](World& w) {
             w.armies[1][army::kSoldiers] = 5;
             w.armies[1][army::kKnights] = 3;  // q = 1 < knights: S 2, K 3, A 3 (W 8, 1000 each)
         },
         8000,
         1,
         {0, 3, 3, 5},
         10000 - 3000 - 2400 - 2000},
        {"TheRingLowersTheCatapultsPriceToo",
         [](World& w) {
             // At 4500 each, two catapults fit into 10000 where the full price allows one; the
             // remaining 1000 is not spent on other troops.
             w.scenarioSettings[2] = 10;
             w.lords[2][lord::kThemeCounter] = 1;
             w.lords[2][lord::kComputerStrategy] = strategy::kHire;
         },
         10000,
         0,
         {2, 0, 0, 0},
         1000},
        {"NoGoldBuysNothing", [](World& w) { w.lords[2][lord::kGold] = 0; }, 0, 0, {0, 0, 0, 0}, 0},
        {"ANegativeBudgetBuysNothing", [](World&) {}, -5000, 0, {0, 0, 0, 0}, 10000},
    };
    return cases;
}

class HireTest : public ::testing::TestWithParam<HireCase> {};

TEST_P(HireTest, Buys) {
    AiGame g;
    BuildAll(g.w, 2);
    g.w.lords[2][lord::kGold] = 10000;
    // Must follow the defaults above, because a setup overwrites buildings, gold or armies.
    GetParam().setup(g.w);
    ComputerHire(g.game, GetParam().budget, GetParam().opponent);
    const Record& a = g.w.armies[2];
    EXPECT_EQ(a[army::kCatapults], GetParam().hired[0]);
    EXPECT_EQ(a[army::kKnights], GetParam().hired[1]);
    EXPECT_EQ(a[army::kArchers], GetParam().hired[2]);
    // The fixture's army already has 4 soldiers, so the hired ones are added to them.
    EXPECT_EQ(a[army::kSoldiers], 4 + GetParam().hired[3]);
    EXPECT_EQ(g.w.lords[2][lord::kGold], GetParam().goldLeft);
}

// GoogleTest requires these case names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(ComputerHire, HireTest, ::testing::ValuesIn(HireCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnholt
