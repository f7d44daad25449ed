/*
 * Checks when the campaign screen may close and what the campaign commands show. Each test queues
 * its expected dialogs on the port of a fresh game, makes the call, then compares the dialogs and
 * screens the port recorded. The queuing has to come first, because the call itself uses up the
 * scripted dialogs and their answers.
 */
#include "campaign/campaign_commands.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(CampaignClosing, GameEndBattleAndTheQuitQuestion) {
    struct Case {
        bool gameEnded, battle;
        int answer;  // 0: no question expected
        bool closes;
    };
    // The end of the game outranks a battle: with both set, no dialog is expected and closing is
    // allowed. A battle alone gives a notice and refuses. With neither, answer 1 closes and answer
    // 2 does not.
    for (const Case& c : {Case{true, true, 0, true}, Case{false, true, 0, false}, Case{false, false, 1, true},
                          Case{false, false, 2, false}}) {
        TestGame t;
        t.game.world.campaignClosedByGameEnd = c.gameEnded;
        t.game.battlePanelShowing = c.battle;
        t.game.world.inDungeon = true;
        if (c.battle && !c.gameEnded) t.port.Expect(Dialog::Notice);
        if (c.answer) t.port.Expect(Dialog::Question, c.answer);
        EXPECT_EQ(CampaignMayClose(t.game), c.closes);
        if (c.battle && !c.gameEnded) {
            EXPECT_EQ(t.port.dialogs.at(0).text, "You cannot close the screen while in battle!");
        }
        // Agreeing also leaves the dungeon entered above, so its screen closes too.
        if (c.answer == 1) {
            EXPECT_FALSE(t.game.world.inDungeon);
            EXPECT_TRUE(t.game.world.dungeonClosed);
            EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::Dungeon});
        }
        EXPECT_TRUE(t.port.ScriptDone());
    }
}

TEST(CampaignCommands, MoveExplainsMovingOrScouting) {
    for (bool scoutCamp : {false, true}) {
        TestGame t;
        t.game.world.lords[1][lord::kScoutCamp] = scoutCamp ? 1 : 0;
        t.port.Expect(Dialog::Notice);
        CommandMove(t.game);
        EXPECT_EQ(t.port.dialogs.at(0).text, scoutCamp ? kScoutExplanation : kMoveExplanation);
    }
}

TEST(CampaignCommands, RefusedDuringABattle) {
    for (void (*command)(Game&) : {&CommandHire, &CommandBuild, &CommandOptions, &CommandMove}) {
        TestGame t;
        t.game.battlePanelShowing = true;
        t.port.Expect(Dialog::Notice);
        command(t.game);
        EXPECT_EQ(t.port.dialogs.at(0).text, "Sorry, but during a battle you cannot do this.");
        // A refused command must stop at the notice, before it opens a screen.
        EXPECT_TRUE(t.port.modalScreens.empty());
    }
}

}  // namespace
}  // namespace varnholt
