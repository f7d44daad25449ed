/*
 * Checks how a computer lord decides what to do, how the decision is stored and how one strategy
 * is carried out. ChooseStrategy only returns a strategy and a target; StoreStrategy writes them
 * into the lord's record, and ActOnStrategy turns a strategy into a building goal. The table walks
 * through the rules in order of priority: near enemies first, then missing walls and barracks,
 * threats, the keep, and last attack or hiring. Both the target lord and the building number are
 * kept in kBuildingGoal, so its meaning depends on the strategy beside it.
 */
#include "ai/strategy.h"

#include <gtest/gtest.h>
#include <functional>

#include "ai/ai_fixture.h"

namespace varnholt {
namespace {

using testing::AiGame;
using testing::BuildAll;
using testing::PlaceArmy;

struct LadderCase {
    const char* name;
    std::function<void(World&)> setup;
    int32_t strategy;
    // Compared only for defend, counter-threat and attack. For other strategies the number here
    // isn't checked, and the stored goal must be 0.
    int32_t target;
};

// Lord 2 (castle 9, 2) chooses. Without a setup it has no buildings and the four armies are equal.
const std::vector<LadderCase>& LadderCases() {
    static const std::vector<LadderCase> cases{
        {"NewLordSavesForWallsFirst", [](World&) {}, strategy::kBuildWalls, 0},
        {"WallsBeforeBarracks", [](World& w) { w.lords[2][lord::kBarracks] = 1; }, strategy::kBuildWalls, 0},
        {"BarracksOnceWallsStand", [](World& w) { w.lords[2][lord::kWalls] = 1; }, strategy::kBuildBarracks, 0},
        {"DefenceBeatsMissingWalls", [](World& w) { PlaceArmy(w, 3, 9, 4); }, strategy::kDefend, 3},
        {"ThreeStepsIsNoDefence", [](World& w) { PlaceArmy(w, 3, 9, 5); }, strategy::kBuildWalls, 0},
        {"EliminatedLordIsNoThreat",
         [](World& w) {
             PlaceArmy(w, 3, 9, 4);
             // The army still stands two steps from the castle, as in the defence case; only the
             // lord's being out of play removes the threat.
             w.lords[3][lord::kInPlay] = 0;
         },
         strategy::kBuildWalls, 0},
        {"StrongerEnemyWithCatapults",
         [](World& w) {
             // BuildAll takes the walls and barracks rules out of the way, so that the later ones
             // can be reached.
             BuildAll(w, 2);
             // 90 against our 40.
             w.armies[4][army::kSoldiers] = 9;
             w.armies[4][army::kCatapults] = 1;
         },
         strategy::kCounterThreat, 4},
        {"GoldMakesAPotentialThreat",
         [](World& w) {
             BuildAll(w, 2);
             // At 400 gold a soldier, lord 1 counts as 14 soldiers instead of 4, or 140 against
             // our 40, without having hired anyone.
             w.lords[1][lord::kGold] = 4000;  // ten more soldiers
         },
         strategy::kCounterThreat, 1},
        {"ThreatWithManySoldiersBuildsBowmaker",
         [](World& w) {
             BuildAll(w, 2);
             // The threat is the same kind as above, but a missing building that answers it comes
             // before the plain counter-threat.
             w.lords[2][lord::kBowmaker] = 0;
             w.armies[2][army::kSoldiers] = 10;
             w.armies[3][army::kSoldiers] = 30;
             w.armies[3][army::kCatapults] = 1;
         },
         strategy::kBuildBowmaker, 3},
        {"ThreatWithKnightsBuildsStables",
         [](World& w) {
             BuildAll(w, 2);
             w.lords[2][lord::kStables] = 0;
             w.armies[2][army::kSoldiers] = 10;
             // Knights in place of soldiers make the answer the stables instead of the bowmaker.
             w.armies[3][army::kKnights] = 20;
             w.armies[3][army::kCatapults] = 1;
         },
         strategy::kBuildStables, 3},
        {"TwentySoldiersWithoutKeepBuildKeepBeforeBowmaker",
         [](World& w) {
             BuildAll(w, 2);
             w.lords[2][lord::kBowmaker] = 0;
             w.lords[2][lord::kKeep] = 0;
             // Both buildings are missing and the enemy's many soldiers would call for the
             // bowmaker; with twenty soldiers of our own the keep goes first.
             w.armies[2][army::kSoldiers] = 20;
             w.armies[3][army::kSoldiers] = 40;
             w.armies[3][army::kCatapults] = 1;
         },
         strategy::kBuildKeep, 3},
        {"NoKeepNoRange",
         [](World& w) {
             BuildAll(w, 2);
             // No threat is set up here, so the missing keep alone decides.
             w.lords[2][lord::kKeep] = 0;
         },
         strategy::kBuildKeep, 0},
        {"AttackTheWeakestCastleInReach",
         [](World& w) {
             BuildAll(w, 2);
             w.lords[2][lord::kCastleRange] = 99;
             w.armies[2][army::kSoldiers] = 20;
             w.armies[1][army::kSoldiers] = 3;
             // Lord 3 keeps the fixture's four soldiers and lord 1 has three, so lord 4 with two
             // is the weakest of three castles within reach.
             w.armies[4][army::kSoldiers] = 2;
         },
         strategy::kAttack, 4},
        {"WalledCastleNeedsCatapults",
         [](World& w) {
             BuildAll(w, 2);
             w.lords[2][lord::kCastleRange] = 99;
             w.armies[2][army::kSoldiers] = 20;
             w.armies[4][army::kSoldiers] = 2;
             w.lords[4][lord::kWalls] = 1;
             // Lords 1 and 3 get walls too; otherwise one of them would be an open target for
             // twenty soldiers and the result would be an attack.
             w.lords[1][lord::kWalls] = 1;
             w.lords[3][lord::kWalls] = 1;
         },
         strategy::kHire, 0},
        {"TooWeakToAttackHires",
         [](World& w) {
             BuildAll(w, 2);
             w.lords[2][lord::kCastleRange] = 99;
             w.armies[2][army::kSoldiers] = 5;  // 50 against 40 + 13
         },
         strategy::kHire, 1},
        {"TooWeakAgainstArchersCompletesCastle",
         [](World& w) {
             BuildAll(w, 2);
             // One building must be missing, or there would be nothing to complete. With five
             // soldiers as in the case before, the enemies' bowmakers turn hiring into building.
             w.lords[2][lord::kStables] = 0;
             w.lords[2][lord::kCastleRange] = 99;
             w.armies[2][army::kSoldiers] = 5;
             for (int l : {1, 3, 4}) w.lords[l][lord::kBowmaker] = 1;
         },
         strategy::kCompleteCastle, 1},
        {"DragonPassHeldStopsAttacks",
         [](World& w) {
             BuildAll(w, 2);
             w.scenarioSettings[2] = 1;
             // The active mark is the only difference from the next case, where the same twenty
             // soldiers do attack.
             w.sites[3][site::kActive] = 1;
             w.sites[3][site::kKind] = -1;
             w.lords[2][lord::kCastleRange] = 99;
             w.armies[2][army::kSoldiers] = 20;
         },
         strategy::kHire, 0},
        {"DragonPassGoneAllowsAttacks",
         [](World& w) {
             BuildAll(w, 2);
             w.scenarioSettings[2] = 1;
             w.sites[3][site::kKind] = -1;
             w.lords[2][lord::kCastleRange] = 99;
             // The three enemies are equally strong here, and the tie goes to the lowest number,
             // lord 1.
             w.armies[2][army::kSoldiers] = 20;
         },
         strategy::kAttack, 1},
        {"AllBuiltAndAloneHires",
         [](World& w) {
             BuildAll(w, 2);
             // With no other lord in play there is nobody to defend against or attack.
             for (int l : {1, 3, 4}) w.lords[l][lord::kInPlay] = 0;
         },
         strategy::kHire, 0},
    };
    return cases;
}

class LadderTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderTest, ChoosesAndStores) {
    AiGame g;
    GetParam().setup(g.w);
    const StrategyChoice choice = ChooseStrategy(g.game, 2);
    EXPECT_EQ(choice.strategy, GetParam().strategy);
    // Choosing alone leaves the record as it was, so the stored values are checked only after this
    // call.
    StoreStrategy(g.w, 2, choice);
    EXPECT_EQ(g.w.lords[2][lord::kComputerStrategy], GetParam().strategy);
    // These three strategies are directed at a lord; only for them does StoreStrategy keep the
    // target as the goal.
    const bool aimed = choice.strategy == strategy::kDefend || choice.strategy == strategy::kCounterThreat ||
                       choice.strategy == strategy::kAttack;
    EXPECT_EQ(g.w.lords[2][lord::kBuildingGoal], aimed ? GetParam().target : 0);
    if (aimed) {
        EXPECT_EQ(choice.target, GetParam().target);
    }
}

INSTANTIATE_TEST_SUITE_P(Strategy, LadderTest, ::testing::ValuesIn(LadderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// In scenario 11 an attack already chosen turns on the human lord holding the prize.
TEST(StrategyTest, BloodMagicAttackTurnsOnThePrizeHolder) {
    AiGame g;
    World& w = g.w;
    BuildAll(w, 2);
    w.scenarioSettings[2] = 11;
    w.lords[2][lord::kCastleRange] = 99;
    // Strong enough for either castle, so that strength doesn't decide between lords 3 and 4.
    w.armies[2][army::kSoldiers] = 30;
    w.lords[3][lord::kController] = lord::kHuman;
    // Human control and a theme counter of 1 together mark lord 3 as the holder. By the ordinary
    // rule the attack would go to lord 4, who has two soldiers against three.
    w.lords[3][lord::kThemeCounter] = 1;
    w.armies[3][army::kSoldiers] = 3;
    w.armies[4][army::kSoldiers] = 2;  // weaker, and still passed over
    const StrategyChoice choice = ChooseStrategy(g.game, 2);
    EXPECT_EQ(choice.strategy, strategy::kAttack);
    EXPECT_EQ(choice.target, 3);
}

TEST(StrategyTest, CompletingTheCastleBuildsInItsOrder) {
    // Without gold the building is only chosen as the goal; each goal then stands built.
    AiGame g;
    World& w = g.w;
    std::vector<int32_t> goals;
    // Six goals are expected and the seventh pass should find none; the limit ends the loop even
    // if goals kept coming.
    for (int step = 0; step < 8; ++step) {
        // Cleared so that a pass which chooses nothing reads 0 and not the goal of the pass
        // before.
        w.lords[2][lord::kBuildingGoal] = 0;
        ActOnStrategy(g.game, 2, strategy::kCompleteCastle, 0);
        const int32_t goal = w.lords[2][lord::kBuildingGoal];
        if (goal == 0) break;
        goals.push_back(goal);
        // Goals count from 1, so goal 1 is the first building column and goal 6 the sixth. Marking
        // it as built makes the next pass move on.
        w.lords[2][lord::kFirstBuilding + goal - 1] = 1;
    }
    // Walls and keep have strategies of their own; the guildhouse is never built by a computer lord.
    EXPECT_EQ(goals, (std::vector<int32_t>{1, 6, 4, 5, 7, 8}));
}

}  // namespace
}  // namespace varnholt
