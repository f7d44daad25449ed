/*
 * Checks what the options menu and the cheats do to a game and to the player's screens. A test
 * builds its own TestGame, sets the world up, announces on the fake port the dialogs it expects
 * and calls one entry point directly. The port stands in for the screens, dialogs and audio and
 * records them, so the assertions compare its lists with the changed World. Where something has to
 * happen while a screen is open, a hook in onModal does the player's part before the call returns.
 * Expectations and hooks therefore have to be in place before the entry point is called.
 */
#include "program/options_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "persist/savegame.h"
#include "persist/savegame_slots.h"
#include "persist/savegame_test_layout.h"
#include "program/options_cheats.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::FakePort;
using testing::TestGame;

// Searches the port's audio log for the exact entry "start " plus the channel's name. It tells
// that the channel was started at some time, not how often or whether it still plays.
bool Played(const FakePort& port, Channel channel) {
    const std::string start = "start " + FakePort::Name(channel);
    return std::find(port.audio.begin(), port.audio.end(), start) != port.audio.end();
}

// The in-play flag and dungeonActive are written after the fill, so they hold whatever the fill
// put there. The flag goes to the lord the fill left as currentLord, not to a fixed one.
void StartGame(World& w, uint32_t seed, int32_t dungeonActive) {
    testing::FillGameInProgress(w, seed);
    w.lords[w.currentLord][lord::kInPlay] = 1;
    w.dungeonActive = dungeonActive;
}

TEST(Options, SaveLoadIsRefusedDuringTheTutorial) {
    TestGame t;
    t.game.tutorial.running = true;
    t.port.Expect(Dialog::Notice);
    OptionsSaveLoad(t.game);
    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kOptionsTutorialRefusal});
    EXPECT_TRUE(t.port.modalScreens.empty());
}

// Loading from the options: a game saved in a dungeon reopens the dungeon with its music when the
// options were opened on the campaign, and stays in the showing dungeon when opened there; a
// campaign game plays the campaign music.
TEST(Options, LoadingGoesOnWhereTheLoadedGameStands) {
    struct Case {
        const char* name;
        int32_t savedInDungeon;
        bool openedInDungeon;
        bool dungeonReopens;
        Channel music;
    };
    // Channel::Count equals neither of the two music channels compared below, so in that row both
    // comparisons demand that nothing was started.
    for (const Case& c : {Case{"dungeon game from the campaign", 1, false, true, Channel::MediaPlayer2},
                          Case{"dungeon game from the dungeon", 1, true, false, Channel::Count},
                          Case{"campaign game from the dungeon", 0, true, false, Channel::MediaPlayer3}}) {
        TestGame t;
        StartGame(t.game.world, 1, c.savedInDungeon);
        ASSERT_TRUE(SaveGame(t.game, 2));
        // Replaces the saved world with another one, seeded 2 instead of 1. In the first row
        // dungeonActive goes from 1 in the save to 0 here, and in the third from 0 to 1, so the
        // later check on it passes only if slot 2 was really read back.
        StartGame(t.game.world, 2, c.openedInDungeon ? 1 : 0);
        t.game.world.inDungeon = c.openedInDungeon;
        // Starts as true so that the check after a reopened dungeon shows the flag being cleared
        // by the load route, not merely left at false.
        t.game.world.dungeonClosed = true;
        // Runs while OptionsSaveLoad has the save screen open, as if the player picked slot 2
        // there. The notice is announced only here because it belongs to the load, not to opening
        // the screen.
        t.port.onModal[Screen::SaveLoad] = [&] {
            t.port.Expect(Dialog::Notice);
            SaveLoadLoad(t.game, 2);
        };

        OptionsSaveLoad(t.game);

        const bool reopened = std::count(t.port.modalScreens.begin(), t.port.modalScreens.end(), Screen::Dungeon) == 1;
        EXPECT_EQ(reopened, c.dungeonReopens) << c.name;
        EXPECT_EQ(t.game.world.dungeonActive, c.savedInDungeon) << c.name;
        EXPECT_NE(std::find(t.port.closedScreens.begin(), t.port.closedScreens.end(), Screen::Options),
                  t.port.closedScreens.end())
            << c.name;
        EXPECT_TRUE(std::find(t.port.refreshes.begin(), t.port.refreshes.end(), Display::Map) !=
                    t.port.refreshes.end());
        if (c.dungeonReopens) {
            EXPECT_FALSE(t.game.world.dungeonClosed) << c.name;
        }
        EXPECT_EQ(Played(t.port, Channel::MediaPlayer2), c.music == Channel::MediaPlayer2) << c.name;
        EXPECT_EQ(Played(t.port, Channel::MediaPlayer3), c.music == Channel::MediaPlayer3) << c.name;
    }
}

TEST(Options, ExitToMainMenuAsksOnceAndLeavesNoGameInProgress) {
    {
        TestGame t;
        t.game.world.inDungeon = true;
        t.port.Expect(Dialog::Notice);
        OptionsExitToMainMenu(t.game);
        EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kLeaveDungeonFirst});
        EXPECT_TRUE(t.port.closedScreens.empty());
    }
    {
        TestGame t;
        // Answer 2 declines the question: no screen closes and gameOver stays false.
        t.port.Expect(Dialog::Question, 2);
        OptionsExitToMainMenu(t.game);
        EXPECT_TRUE(t.port.closedScreens.empty());
        EXPECT_FALSE(t.game.world.gameOver);
    }
    TestGame t;
    StartGame(t.game.world, 3, 0);
    // Tutorial and game are both under way here, so the flags checked below have something to end.
    // The dialog list must hold the one question and no further notice about the tutorial.
    t.game.tutorial.running = true;
    t.port.Expect(Dialog::Question, 1);
    OptionsExitToMainMenu(t.game);

    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kQuitGameQuestion});
    // Compared as a whole vector, so the order counts too: dungeon, campaign, then the options
    // themselves.
    EXPECT_EQ(t.port.closedScreens, (std::vector<Screen>{Screen::Dungeon, Screen::Campaign, Screen::Options}));
    const World& w = t.game.world;
    EXPECT_TRUE(w.gameOver && w.campaignClosedByGameEnd && w.dungeonClosed);
    EXPECT_FALSE(w.inDungeon || t.game.tutorial.running);
    EXPECT_EQ(w.dungeonActive, 0);
    // The main menu's save screen then has no game to save.
    RefreshSaveScreen(t.game);
    EXPECT_FALSE(t.game.saveScreen.saveEnabled);
}

TEST(Options, HiddenSquareAsksBeforeOpeningTheCheats) {
    for (int answer : {1, 2}) {
        TestGame t;
        t.port.Expect(Dialog::Question, answer);
        OptionsHiddenTrigger(t.game);
        EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kCheatQuestion});
        EXPECT_EQ(t.port.modalScreens.size(), answer == 1 ? 1u : 0u);
        if (answer == 1) {
            EXPECT_EQ(t.port.modalScreens[0], Screen::Cheats);
        }
    }
}

TEST(Cheats, ChangeTheCurrentLordsTreasuryAndSayDone) {
    struct Case {
        const char* name;
        void (*cheat)(Game&);
        int32_t goldBefore, goldAfter, resourceAfter;
    };
    // Taking gold may leave a debt: 300 - 1000 gives -700, not 0. At the top, kLargestFileNumber -
    // 10 + 1000 would pass the limit by 990 and is held at the limit; the bottom row mirrors this.
    // Resources go from 5 to 105, and the gold rows leave them at 5.
    for (const Case& c :
         {Case{"+1000", CheatAddGold, 300, 1300, 5}, Case{"-1000", CheatTakeGold, 300, -700, 5},
          Case{"resources", CheatAddResources, 300, 300, 105},
          // The sums stop at the largest amount a savegame gives back.
          Case{"+1000 at the top", CheatAddGold, kLargestFileNumber - 10, kLargestFileNumber, 5},
          Case{"-1000 at the bottom", CheatTakeGold, -kLargestFileNumber + 10, -kLargestFileNumber, 5}}) {
        TestGame t;
        World& w = t.game.world;
        // Lord 3 rather than lord 1, so a cheat that paid a fixed first lord would fail both the
        // check on lord 3 and the one that lord 1 still has 0 gold.
        w.currentLord = 3;
        w.lords[3][lord::kController] = lord::kHuman;
        w.lords[3][lord::kGold] = c.goldBefore;
        for (int r = 0; r <= 4; ++r) w.lords[3][lord::ResourceProperty(r)] = 5;
        t.port.Expect(Dialog::Notice);
        c.cheat(t.game);
        EXPECT_EQ(w.lords[3][lord::kGold], c.goldAfter) << c.name;
        for (int r = 0; r <= 4; ++r) EXPECT_EQ(w.lords[3][lord::ResourceProperty(r)], c.resourceAfter) << c.name;
        EXPECT_EQ(w.lords[1][lord::kGold], 0) << c.name;
        EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kCheatDone}) << c.name;
        EXPECT_NE(std::find(t.port.refreshes.begin(), t.port.refreshes.end(), Display::StatusPanel),
                  t.port.refreshes.end())
            << c.name;
    }
}

TEST(Cheats, LordStatusReportOpensOverTheCheatMenuUntilItIsClosed) {
    TestGame t;
    CheatShowLordStatus(t.game);
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::LordStatus});
    EXPECT_TRUE(t.port.visibility.empty()) << "never left standing beside other screens";
}

}  // namespace
}  // namespace varnholt
