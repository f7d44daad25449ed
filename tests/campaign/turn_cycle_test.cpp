#include "campaign/turn_cycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "campaign/actions.h"
#include "campaign/campaign_commands.h"
#include "persist/savegame.h"
#include "persist/savegame_test_layout.h"
#include "program/timers.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// Lords on an all-land map, each on its castle: {lord, controller, castle x, castle y}.
void PlaceLords(Game& game, std::initializer_list<std::array<int, 4>> lords) {
    World& w = game.world;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    for (auto [l, controller, x, y] : lords) {
        w.lords[l][lord::kInPlay] = 1;
        w.lords[l][lord::kController] = controller;
        w.lords[l][lord::kCastleX] = x;
        w.lords[l][lord::kCastleY] = y;
        w.armies[l][army::kInPlay] = 1;
        w.armies[l][army::kX] = x;
        w.armies[l][army::kY] = y;
    }
    w.currentLord = 4;  // as a new game leaves it
}

TEST(TurnCycle, OnlyLordsInPlayTakeTurnsAndEachGetsFourMoves) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {3, lord::kHuman, 9, 9}});
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        EndTurnNow(t.game);
        order.push_back(t.game.world.currentLord);
        EXPECT_EQ(t.game.world.armies[t.game.world.currentLord][army::kMovesLeft], 4);
        t.game.world.armies[t.game.world.currentLord][army::kMovesLeft] = 0;
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1, 3, 1}));
    EXPECT_FALSE(t.game.world.gameOver);
}

// The autosave is written as the human's turn begins, and a game started afresh from it (as after a
// kill) goes on with the same lord, turn and world; the computer's turns and the tutorial's write none.
TEST(TurnCycle, AHumanTurnStartsWithAnAutosaveThatLoadsTheSameWorld) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kComputer, 2, 2}, {2, lord::kHuman, 9, 9}});
    t.game.world.lords[2][lord::kGold] = 777;
    EndTurnNow(t.game);  // lord 1, the computer, plays at once
    EXPECT_FALSE(AutosaveExists(t.game, Autosave::Newest));
    EndTurnNow(t.game);
    ASSERT_EQ(t.game.world.currentLord, 2);
    ASSERT_TRUE(AutosaveExists(t.game, Autosave::Newest));
    const auto atTurnStart = std::make_unique<World>(t.game.world);

    TestGame restarted;
    for (const char* file : {"Autosave.int", "Autosave.str"})
        std::filesystem::copy_file(t.home.path() / file, restarted.home.path() / file);
    ASSERT_TRUE(LoadAutosave(restarted.game, Autosave::Newest));
    EXPECT_EQ(testing::FirstDifference(*atTurnStart, restarted.game.world), "");
    EXPECT_EQ(restarted.game.world.currentLord, 2);
    EXPECT_EQ(restarted.game.world.lords[2][lord::kGold], 777);

    TestGame tutorial;
    PlaceLords(tutorial.game, {{1, lord::kHuman, 2, 2}});
    tutorial.game.tutorial.running = true;
    EndTurnNow(tutorial.game);
    EXPECT_FALSE(AutosaveExists(tutorial.game, Autosave::Newest));
}

TEST(TurnCycle, CastleFieldsReturnToTheirLords) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
    t.game.world.field(9, 9)[field::kOwner] = 1;
    EndTurnNow(t.game);
    EXPECT_EQ(t.game.world.field(9, 9)[field::kOwner], 2);
    EXPECT_EQ(t.game.world.field(2, 2)[field::kOwner], 1);
}

TEST(TurnCycle, ComputerTurnRunsAtOnceAndItsTimerHandsOn) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kComputer, 9, 9}});
    EndTurnNow(t.game);  // lord 1, human: waits
    EXPECT_FALSE(t.port.TimerRunning(TimerId::ComputerTurnDone));
    EndTurnNow(t.game);  // lord 2 plays its steps at once
    EXPECT_EQ(t.game.world.currentLord, 2);
    EXPECT_EQ(t.port.timers.at(TimerId::ComputerTurnDone), 100);

    SkipTurn(t.game);  // nothing during a computer turn
    EXPECT_EQ(t.game.world.currentLord, 2);

    ChangeTurn(t.game, TurnEvent::BattleStarts);  // a battle it started keeps the hand-over waiting
    HandleTick(t.game, TimerId::ComputerTurnDone);
    EXPECT_EQ(t.game.world.currentLord, 2);
    EXPECT_TRUE(t.port.TimerRunning(TimerId::ComputerTurnDone));

    ChangeTurn(t.game, TurnEvent::BattleEnds);
    HandleTick(t.game, TimerId::ComputerTurnDone);
    EXPECT_EQ(t.game.world.currentLord, 1);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::ComputerTurnDone));
}

TEST(TurnCycle, NoLordLeftEndsTheGameAfterTheAdvanceLimit) {
    TestGame t;
    PlaceLords(t.game, {});
    t.port.Expect(Dialog::PictureMessage);
    EndTurnNow(t.game);
    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_EQ(t.port.dialogs[0].picture, "night.jpg");
    EXPECT_EQ(t.port.dialogs[0].title, "Game Over!");
    EXPECT_TRUE(t.game.world.gameOver);
    EXPECT_TRUE(t.game.world.campaignClosedByGameEnd);
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::Campaign});
    // 101 advances from lord 4 end on lord 1 after 26 passages.
    EXPECT_EQ(t.game.world.currentLord, 1);
}

TEST(TurnCycle, TheEndOfMovesTimerEndsAHumanTurn) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
    EndTurnNow(t.game);
    ChangeTurn(t.game, TurnEvent::MovesSpent);
    EXPECT_EQ(t.port.timers.at(TimerId::EndOfMoves), 100);
    HandleTick(t.game, TimerId::EndOfMoves);
    EXPECT_EQ(t.game.world.currentLord, 2);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves));
}

// "Skip turn" pressed after the last step, before the end-of-moves timer fired: the turn goes on
// once, and the timer's late tick does not take the next lord's turn as well.
TEST(TurnCycle, SkipAfterTheLastStepHandsTheTurnOnOnce) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
    EndTurnNow(t.game);
    ChangeTurn(t.game, TurnEvent::MovesSpent);
    Apply(t.game, action::SkipTurn{});
    ASSERT_EQ(t.game.world.currentLord, 2);
    HandleTick(t.game, TimerId::EndOfMoves);
    EXPECT_EQ(t.game.world.currentLord, 2);
    EXPECT_EQ(t.game.turn.phase, TurnPhase::PlayerMoves);
}

// The turn ends with the player's last step a moment later (the end-of-moves timer): a buildings or hiring screen the
// player opens meanwhile keeps the turn until it closes, and while the turn hands on through the
// computer lords, the lord commands do nothing (they would work for the computer lord).
TEST(TurnCycle, TheLordsScreensKeepTheTurnAndWorkOnlyInAPlayersTurn) {
    for (auto [command, screen] : {std::pair{&CommandBuild, Screen::Buildings}, {&CommandHire, Screen::HireTroops}}) {
        TestGame t;
        PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kComputer, 9, 9}});
        EndTurnNow(t.game);
        t.game.world.armies[1][army::kMovesLeft] = 0;
        ChangeTurn(t.game, TurnEvent::MovesSpent);
        t.port.onModal[screen] = [&] {
            HandleTick(t.game, TimerId::EndOfMoves);
            EXPECT_EQ(t.game.world.currentLord, 1);
            EXPECT_TRUE(t.port.TimerRunning(TimerId::EndOfMoves));
        };
        command(t.game);
        ASSERT_EQ(t.port.modalScreens, std::vector<Screen>{screen});
        HandleTick(t.game, TimerId::EndOfMoves);
        ASSERT_EQ(t.game.world.currentLord, 2);
        ASSERT_TRUE(t.port.TimerRunning(TimerId::ComputerTurnDone));

        t.game.world.armies[2][army::kX] = 5;
        for (auto refused : {&CommandBuild, &CommandHire, &OpenPortal, &SkipTurn}) refused(t.game);
        EXPECT_EQ(t.port.modalScreens.size(), 1u);
        EXPECT_TRUE(t.port.dialogs.empty());
        EXPECT_EQ(t.game.world.armies[2][army::kX], 5);
        EXPECT_EQ(t.game.world.currentLord, 2);
    }
}

TEST(Portal, AsksThenMovesHomeAndEndsTheTurn) {
    for (int answer : {1, 2}) {
        TestGame t;
        PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
        EndTurnNow(t.game);
        t.game.world.armies[1][army::kX] = 6;
        t.port.Expect(Dialog::TwoChoice, answer);
        Apply(t.game, action::Portal{});
        EXPECT_EQ(t.port.dialogs.at(0).title, "Return to your home castle...");
        EXPECT_EQ(t.port.dialogs.at(0).buttons, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_EQ(t.game.world.armies[1][army::kX], answer == 1 ? 2 : 6);
        EXPECT_EQ(t.game.world.currentLord, answer == 1 ? 2 : 1);
    }
}

TEST(Portal, RefusedDuringTheTutorialAndDuringABattle) {
    struct Case {
        bool tutorial, battle;
        const char* text;
    };
    for (const Case& c :
         {Case{true, false, "Sorry, during the tutorial this is not possible."}, Case{false, true, kBattleRefusal}}) {
        TestGame t;
        PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
        EndTurnNow(t.game);
        t.game.tutorial.running = c.tutorial;
        t.game.battlePanelShowing = c.battle;
        t.port.Expect(Dialog::Notice);
        OpenPortal(t.game);
        if (c.battle) {
            t.port.Expect(Dialog::Notice);
            SkipTurn(t.game);
        }
        EXPECT_EQ(t.port.dialogs.at(0).text, c.text);
        EXPECT_EQ(t.game.world.currentLord, 1);
    }
}

TEST(Warnings, EnemyCloseIsShownOncePerLord) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
    t.game.world.armies[2][army::kX] = 3;
    t.game.world.armies[2][army::kY] = 3;  // two steps from lord 1's castle
    t.port.Expect(Dialog::Help);
    EndTurnNow(t.game);
    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_EQ(t.port.dialogs[0].title, "Help mode: Enemy is close!");
    EXPECT_EQ(t.port.dialogs[0].picture, "m1_castle.jpg");
    EXPECT_EQ(t.game.world.lords[1][lord::kEnemyWarningShown], 1);
    // The enemy leaves and comes back: no second warning.
    EndTurnNow(t.game);
    EndTurnNow(t.game);
    EXPECT_EQ(t.port.dialogs.size(), 1u);
}

TEST(Warnings, EnemyThreeStepsAwayOrDuringABattleIsNoWarning) {
    for (bool battle : {false, true}) {
        TestGame t;
        PlaceLords(t.game, {{1, lord::kHuman, 2, 2}, {2, lord::kHuman, 9, 9}});
        t.game.world.armies[2][army::kX] = battle ? 2 : 4;
        t.game.world.armies[2][army::kY] = 3;
        t.game.battlePanelShowing = battle;
        EndTurnNow(t.game);
        EXPECT_TRUE(t.port.dialogs.empty());
        EXPECT_EQ(t.game.world.lords[1][lord::kEnemyWarningShown], 0);
    }
}

TEST(Warnings, LowHealthOnlyInsideADungeon) {
    TestGame t;
    PlaceLords(t.game, {{1, lord::kHuman, 2, 2}});
    Record& h = t.game.world.hero(1);
    h[hero::kBaseHealth] = 25;
    h[hero::kHealthBonus] = 5;
    h[hero::kHealth] = 14;  // below half of 30
    EndTurnNow(t.game);
    EXPECT_TRUE(t.port.dialogs.empty());
    t.game.world.inDungeon = true;
    t.port.Expect(Dialog::Help);
    EndTurnNow(t.game);
    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_EQ(t.port.dialogs[0].title, "Help mode: Low health!");
    EndTurnNow(t.game);
    EXPECT_EQ(t.port.dialogs.size(), 1u) << "once per lord";
}

}  // namespace
}  // namespace varnholt
