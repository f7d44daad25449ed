#include "battle/battle_end.h"

#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"

namespace varnholt {
namespace {

using testing::SeededBattle;

TEST(UndeadTest, AQuarterOfTheLostRiseAtLeastOneOfEachKindThatLostAny) {
    SeededBattle b;
    World& w = b.world();
    w.lords[1][lord::kSoulSacrifice] = 1;
    w.armies[1][army::kSoldiers] = 14;
    w.armies[1][army::kKnights] = 3;
    w.armies[1][army::kArchers] = 4;
    w.armies[1][army::kCatapults] = 1;
    BattleSide side;
    side.army = 1;
    side.counts = {0, 2, 0, 4, 0, 0};
    b.port().Expect(Dialog::PictureMessage);
    RaiseUndead(b.game(), side);
    EXPECT_EQ(side.counts[kSoldierKind], 5);   // 12 lost, 3 rise
    EXPECT_EQ(side.counts[kKnightKind], 1);    // 3 lost, 1 rises
    EXPECT_EQ(side.counts[kArcherKind], 4);    // none lost, none rise
    EXPECT_EQ(side.counts[kCatapultKind], 1);  // the only one lost rises
    EXPECT_EQ(w.lords[1][lord::kSoulSacrifice], 0);
    EXPECT_EQ(b.port().dialogs.back().title, "Soulstone");
}

TEST(UndeadTest, NoLossesRaiseNothingButTheSacrificeIsSpent) {
    SeededBattle b;
    World& w = b.world();
    w.lords[2][lord::kSoulSacrifice] = 1;
    w.armies[2][army::kSoldiers] = 3;
    BattleSide side;
    side.army = 2;
    side.counts = {0, 5, 0, 0, 0, 0};  // more than the army had: a reinforced side lost nothing
    RaiseUndead(b.game(), side);       // a computer lord: no message
    EXPECT_EQ(side.counts[kSoldierKind], 5);
    EXPECT_EQ(w.lords[2][lord::kSoulSacrifice], 0);
}

struct GameEndCase {
    const char* name;
    int shownScenario;
    int unlockedScenarios;
    int difficulty;
    int unlockedDifficulty;
    std::vector<std::string> notices;
    int expectScenarios;
    int expectDifficulty;
};

class GameEndTest : public ::testing::TestWithParam<GameEndCase> {};

TEST_P(GameEndTest, VictoryUnlocksWhatThePlayerHasEarned) {
    const GameEndCase& c = GetParam();
    SeededBattle b;
    World& w = b.world();
    w.lords[2][lord::kInPlay] = 0;
    w.shownScenario = c.shownScenario;
    w.lords[1][lord::kDifficulty] = c.difficulty;
    b.game().general.unlockedScenarios = c.unlockedScenarios;
    b.game().general.unlockedDifficulty = c.unlockedDifficulty;
    b.port().Expect(Dialog::GameOver);
    for (std::size_t i = 0; i < c.notices.size(); ++i) b.port().Expect(Dialog::Notice);
    CheckGameEnd(b.game());
    ASSERT_EQ(b.port().dialogs.size(), c.notices.size() + 1);
    EXPECT_EQ(b.port().dialogs[0].title, "Victory!");
    EXPECT_EQ(b.port().dialogs[0].picture, "m1_victory.jpg");
    for (std::size_t i = 0; i < c.notices.size(); ++i) EXPECT_EQ(b.port().dialogs[i + 1].text, c.notices[i]);
    EXPECT_EQ(b.game().general.unlockedScenarios, c.expectScenarios);
    EXPECT_EQ(b.game().general.unlockedDifficulty, c.expectDifficulty);
    EXPECT_TRUE(w.gameOver);
    EXPECT_TRUE(w.campaignClosedByGameEnd);
    EXPECT_EQ(b.port().closedScreens.back(), Screen::Campaign);
}

const std::string kNewScenario = "Congratulations! A new scenario has become available!";
const std::string kNewDifficulty = "Congratulations! A new difficulty level has become available!";

INSTANTIATE_TEST_SUITE_P(
    Unlocks, GameEndTest,
    ::testing::Values(GameEndCase{"BothUnlocks", 3, 3, 2, 2, {kNewScenario, kNewDifficulty}, 4, 3},
                      GameEndCase{"AnEarlierScenarioUnlocksNothing", 5, 7, 1, 3, {}, 7, 3},
                      GameEndCase{"ADifficultyFarAboveJumpsPastIt", 5, 7, 9, 3, {kNewDifficulty}, 7, 10},
                      GameEndCase{"NothingBeyondTwelve", 12, 12, 12, 12, {}, 12, 12}),
    [](const ::testing::TestParamInfo<GameEndCase>& info) { return std::string(info.param.name); });

TEST(GameEndTest, AComputerLordStillInPlayLetsTheGameGoOn) {
    SeededBattle b;
    CheckGameEnd(b.game());
    EXPECT_TRUE(b.port().dialogs.empty());
    EXPECT_FALSE(b.world().gameOver);
}

TEST(GameEndTest, TheHumanLordOutOfPlayLosesTheGame) {
    SeededBattle b;
    b.world().lords[1][lord::kInPlay] = 0;
    b.port().Expect(Dialog::GameOver);
    CheckGameEnd(b.game());
    EXPECT_EQ(b.port().dialogs[0].title, "Game lost!");
    EXPECT_EQ(b.port().dialogs[0].picture, "m1_castle2.jpg");
    EXPECT_TRUE(b.world().gameOver);
    EXPECT_EQ(b.game().general.unlockedScenarios, 1);
}

}  // namespace
}  // namespace varnholt
