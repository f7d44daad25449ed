// A whole game won: the player's army storms the castle of the last computer lord, wins the battle
// through its commands and the assault duel, and the progress it earns is still there for the next
// run of the program.

#include <gtest/gtest.h>

#include "battle/battle_end.h"
#include "battle/battle_fixture.h"
#include "battle/battle_live.h"
#include "battle/battle_start.h"
#include "context/general_data.h"

namespace varnholt {
namespace {

using testing::SeededBattle;

TEST(CastleConquestTest, TheLastCastleConqueredWinsTheGameAndItsUnlocksSurviveARestart) {
    SeededBattle b;
    Game& game = b.game();
    World& w = b.world();
    ReadGeneralData(game);  // a new user: one scenario and the first difficulty unlocked
    ASSERT_EQ(game.general.unlockedScenarios, 1);
    ASSERT_EQ(game.general.unlockedDifficulty, 1);
    w.shownScenario = 1;
    w.lords[1][lord::kDifficulty] = w.lords[2][lord::kDifficulty] = 1;
    w.hero(1)[hero::kBaseHealth] = 30;
    w.heroNames.set(2, kHeroRecord, "Ser Quint");
    w.armies[1][army::kSoldiers] = 20;
    w.armies[1][army::kKnights] = 5;
    w.armies[1][army::kMovesLeft] = 1;
    w.armies[2][army::kSoldiers] = 2;
    w.armies[1][army::kX] = w.armies[1][army::kY] = 9;  // before the gates of lord 2's castle
    w.armies[2][army::kX] = w.armies[2][army::kY] = 9;

    // The hero strikes the enemy lord down on the dungeon screen.
    b.port().onModal[Screen::Dungeon] = [&w] { w.opponent()[opponent::kHealth] = 0; };
    for (int i = 0; i < 7; ++i) b.port().Expect(Dialog::PictureMessage);
    b.port().Expect(Dialog::GameOver);
    b.port().Expect(Dialog::Notice);
    b.port().Expect(Dialog::Notice);

    StartBattle(game, 1, 2);
    for (int command = 0; command < 50 && !w.battleOver; ++command) GiveBattleCommand(game, 1);
    ASSERT_TRUE(w.battleOver);
    EXPECT_TRUE(b.port().ScriptDone());

    std::vector<std::string> titles;
    for (const auto& d : b.port().dialogs) titles.push_back(d.kind == Dialog::Notice ? d.text : d.title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"A battle!", "Victory!", "Duel!", "Ser Quint", "Duel", "Conquered!", "Defeat!",
                                        "Victory!", "Congratulations! A new scenario has become available!",
                                        "Congratulations! A new difficulty level has become available!"}));
    EXPECT_EQ(w.field(9, 9)[field::kOwner], 1);
    EXPECT_TRUE(w.gameOver);
    EXPECT_TRUE(w.campaignClosedByGameEnd);
    EXPECT_EQ(b.port().closedScreens.back(), Screen::Campaign);

    // The next run of the program finds the new scenario and difficulty unlocked.
    testing::FakePort port;
    Game restarted(port, std::make_unique<SeededRandom>(1), game.folders);
    ReadGeneralData(restarted);
    EXPECT_EQ(restarted.general.unlockedScenarios, 2);
    EXPECT_EQ(restarted.general.unlockedDifficulty, 2);
}

}  // namespace
}  // namespace varnholt
