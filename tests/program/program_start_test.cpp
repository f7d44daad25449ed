/*
 * Checks the way from program start through the intro and main menu into a game and back, together
 * with the menu's buttons and the tutorial's greeting. The tests run against a fake port that
 * records screens, dialogs, sounds and timers, and against a home folder where the progress file
 * is read and written. Modal screens return at once, so hooks in onModal play the user and also
 * sample state that is only true while a screen is open. Files, expected dialogs and hooks must be
 * ready before RunStartUp or a menu function is called, since the whole route runs inside that
 * call.
 */
#include "program/program_start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>

#include "context/game_page.h"
#include "context/sound.h"
#include "files/scenario_files.h"
#include "program/new_game.h"
#include "program/timers.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Writes the progress file as six 32-bit numbers, lowest byte first, 24 bytes in all; the third is
// the start count and the others are 1. A count of 10 becomes the bytes 0A 00 00 00. Shifting the
// value as unsigned and masking each byte keeps the layout the same on every host byte order.
void WriteStartCount(const std::filesystem::path& folder, int32_t starts) {
    std::ofstream out(folder / kGeneralDataFileName, std::ios::binary);
    for (int32_t r : {1, 1, starts, 1, 1, 1})
        for (int b = 0; b < 4; ++b) out.put(static_cast<char>((static_cast<uint32_t>(r) >> (8 * b)) & 0xFF));
}

TEST(StartUp, FreshInstallationCountsTheStartAndGreetsWithTheTutorial) {
    TestGame t;
    bool menuShownWithTutorial = false;
    // Samples the state from inside the menu, because the shutdown that follows stops timers and
    // could hide what the player saw.
    t.port.onModal[Screen::MainMenu] = [&] {
        menuShownWithTutorial = t.game.tutorial.running && t.game.tutorial.mainMenu.panel &&
                                !t.game.tutorial.mainMenu.showButton && t.port.TimerRunning(TimerId::MainMenuTutorial);
    };

    RunStartUp(t.game);
    // Called by the test itself after start-up has returned; the checks on open channels and on
    // the ambient timer describe the state after this shutdown step.
    OnBackgroundClosing(t.game);

    EXPECT_TRUE(menuShownWithTutorial);
    EXPECT_EQ(t.port.modalScreens, (std::vector<Screen>{Screen::Intro, Screen::MainMenu}));
    EXPECT_EQ(t.game.general.startCount, 1);
    // Shutdown closes every channel but the mystic effect, which is only stopped.
    ASSERT_EQ(t.port.openChannels.size(), 1u);
    EXPECT_EQ(t.port.openChannels.begin()->first, Channel::MediaPlayer6);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::Ambient));
    EXPECT_TRUE(t.port.dialogs.empty());
    std::ifstream in(t.home.path() / kGeneralDataFileName, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // The length 24 is given explicitly because the text contains zero bytes; without it the
    // string would end after the first byte. The third group of four holds the new start count, 1.
    EXPECT_EQ(bytes, std::string("\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0", 24));
}

TEST(StartUp, TutorialGreetsOnlyTheFirstThreeStarts) {
    // The count is raised before it is compared: 0 becomes 1 and 2 becomes 3, which still greet,
    // while 3 becomes 4 and 10 becomes 11, which do not. The values 2 and 3 sit on either side of
    // the limit.
    for (int32_t before : {0, 2, 3, 10}) {
        TestGame t;
        WriteStartCount(t.home.path(), before);
        bool tutorialAtMenu = false;
        t.port.onModal[Screen::MainMenu] = [&] { tutorialAtMenu = t.game.tutorial.running; };
        RunStartUp(t.game);
        EXPECT_EQ(t.game.general.startCount, before + 1);
        EXPECT_EQ(tutorialAtMenu, before + 1 < 4) << "after " << before << " starts";
        EXPECT_EQ(t.game.tutorial.mainMenu.panel, before + 1 < 4);
    }
}

// Adding one to INT32_MAX would overflow a signed number, which is undefined in C++, and a wrap to
// a negative count would bring the tutorial back. The count has to stay put, and being far above 3
// it keeps the tutorial off.
TEST(StartUp, AStartCountAtItsLargestStaysThere) {
    TestGame t;
    WriteStartCount(t.home.path(), INT32_MAX);
    RunStartUp(t.game);
    EXPECT_EQ(t.game.general.startCount, INT32_MAX);
    EXPECT_FALSE(t.game.tutorial.running);
}

// A fresh installation whose progress file cannot be written: the write at once after the read and
// the write of the start count fail alike, and the player hears of it once.
TEST(StartUp, AProgressFileThatCannotBeWrittenIsReportedOnce) {
    TestGame t;
    // The limit applies to the whole process, so the old one is kept and put back right after
    // RunStartUp. That happens before the first ASSERT, which could leave the test early and would
    // otherwise pass the tiny limit on to the tests after it.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 10;  // fewer bytes than the file's 24, whoever runs the test
    // Writing past the file size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored the write just fails with an error, which is the case wanted here.
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    t.port.Expect(Dialog::Error);
    RunStartUp(t.game);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_NE(t.port.dialogs[0].text.find("could not be written"), std::string::npos);
    // The start is still counted in memory although it could not be stored.
    EXPECT_EQ(t.game.general.startCount, 1);
}

TEST(StartUp, MusicSwitchGatesTheAmbientTrack) {
    for (bool music : {true, false}) {
        TestGame t;
        std::ofstream out(t.home.path() / kGeneralDataFileName, std::ios::binary);
        // The third number, 7, becomes the eighth start, so no tutorial gets in the way; the fifth
        // is the music switch under test.
        for (int32_t r : {1, 1, 7, 1, music ? 1 : 0, 1})
            for (int b = 0; b < 4; ++b) out.put(static_cast<char>((static_cast<uint32_t>(r) >> (8 * b)) & 0xFF));
        // Closing flushes the buffered bytes to disk. The stream is still in scope when RunStartUp
        // reads the file, so without this the file could still be empty.
        out.close();
        // Stays at -1 unless an ambient timer exists when the menu opens, which is how the run
        // without music is recognised.
        int ambientInterval = -1;
        t.port.onModal[Screen::MainMenu] = [&] {
            if (t.port.timers.count(TimerId::Ambient)) ambientInterval = t.port.timers.at(TimerId::Ambient);
        };
        RunStartUp(t.game);
        if (music) {
            // The interval is drawn at random, so only its range is checked: 25000 is allowed,
            // 50000 is not.
            EXPECT_GE(ambientInterval, 25000);
            EXPECT_LT(ambientInterval, 50000);
            EXPECT_TRUE(Contains(t.port.audio, "start " + testing::FakePort::Name(Channel::MediaPlayer2)));
        } else {
            EXPECT_EQ(ambientInterval, -1);
            EXPECT_FALSE(Contains(t.port.audio, "start " + testing::FakePort::Name(Channel::MediaPlayer1)));
        }
    }
}

TEST(StartUp, TheIntroAndTheMenuMusicDrawNothingFromTheRulesGenerator) {
    // However long the intro flickers and the menu's music plays, a game started with a given seed
    // begins from the same rules' draws.
    TestGame t(std::make_unique<testing::ScriptedRandom>());  // any draw of the rules fails
    // Calls the tick handler directly 200 times, so the flicker gets a long run without any time
    // passing. The menu hook below does the same for the ambient timer and for a track that ends.
    t.port.onModal[Screen::Intro] = [&] {
        for (int i = 0; i < 200; ++i) HandleTick(t.game, TimerId::IntroFlicker);
    };
    t.port.onModal[Screen::MainMenu] = [&] {
        for (int i = 0; i < 5; ++i) HandleTick(t.game, TimerId::Ambient);
        OnChannelFinished(t.game, Channel::MediaPlayer1);
    };
    RunStartUp(t.game);
    EXPECT_EQ(t.port.modalScreens, (std::vector<Screen>{Screen::Intro, Screen::MainMenu}));
}

TEST(MainMenu, NewGameAndLoadAreRefusedWhileTheTutorialRuns) {
    struct Case {
        void (*press)(Game&);
        const char* refusal;
    };
    for (const Case& c : {Case{&MainMenuNewGame, kNewGameRefusal}, Case{&MainMenuLoadGame, kLoadRefusal}}) {
        TestGame t;
        t.game.tutorial.running = true;
        // A recognisable amount: had the refused button reset the world before it looked at the
        // tutorial, the gold would no longer be 777.
        t.game.world.lords[1][lord::kGold] = 777;
        t.port.Expect(Dialog::Notice);
        c.press(t.game);
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_EQ(t.port.dialogs[0].text, c.refusal);
        EXPECT_EQ(t.port.dialogs[0].buttons, std::vector<std::string>{"Continue"});
        EXPECT_TRUE(t.port.modalScreens.empty());
        EXPECT_EQ(t.game.world.lords[1][lord::kGold], 777) << "a refused action changes nothing";
        EXPECT_EQ(t.game.world.dungeonActive, 0);
    }
}

TEST(MainMenu, CancelledScenarioChoiceReturnsToTheMenu) {
    TestGame t;
    // Put there to be wiped. The world is reset on the way to the selection, so the 500 gold is
    // gone even though the player then cancels.
    t.game.world.lords[2][lord::kGold] = 500;
    bool menuHiddenDuringChoice = false;
    // Only looks and never marks a module as loaded, which is what makes this choice count as
    // cancelled: no difficulty screen follows.
    t.port.onModal[Screen::ScenarioChoice] = [&] { menuHiddenDuringChoice = !t.port.visibility[Screen::MainMenu]; };

    MainMenuNewGame(t.game);

    EXPECT_TRUE(menuHiddenDuringChoice);
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::ScenarioChoice});
    EXPECT_TRUE(t.port.visibility[Screen::MainMenu]);
    EXPECT_EQ(t.game.world.lords[2][lord::kGold], 0) << "the new game route starts from a reset world";
}

TEST(MainMenu, ConfirmedScenarioGoesThroughTheDifficultyAndTheCampaignBackToTheMenu) {
    TestGame t;
    t.port.Expect(Dialog::PictureMessage);  // "Your adventures begin!"
    // Left on page 2, as if an earlier selection had been paged on. The hook reads 1, so the route
    // turns back to the first page before it opens the screen.
    t.game.newGame.selectPage = 2;
    int32_t pageAtSelection = 0;
    // The player starts a scenario with lords 1 and 3 in play.
    t.port.onModal[Screen::ScenarioChoice] = [&] {
        pageAtSelection = t.game.newGame.selectPage;
        for (int i : {1, 3}) t.game.world.lords[i][lord::kInPlay] = 1;
        // All four lords get 9, including 2 and 4, which are not in play. The difficulty screen
        // then finds 1, 9, 1, 9, which shows that the reset to 1 touches only the lords in play.
        for (int i = 1; i <= 4; ++i) t.game.world.lords[i][lord::kDifficulty] = 9;
        t.game.world.currentLord = 4;  // as the new game's start values leave it
        // Marks the scenario as started. This is what sends the route on to the difficulty screen
        // instead of back to the menu.
        t.game.world.setModuleLoaded(true);
    };
    std::vector<int32_t> difficultiesAtChoice;
    bool menuHiddenAtChoice = false;
    // The difficulties are copied before ChooseDifficulty runs, because it overwrites them: level
    // 4 gives lords 1 and 3 the value 7 checked at the end.
    t.port.onModal[Screen::Difficulty] = [&] {
        for (int i = 1; i <= 4; ++i) difficultiesAtChoice.push_back(t.game.world.lords[i][lord::kDifficulty]);
        menuHiddenAtChoice = !t.port.visibility[Screen::MainMenu];
        t.game.general.unlockedDifficulty = 4;
        ChooseDifficulty(t.game, 4);
    };

    MainMenuNewGame(t.game);

    EXPECT_EQ(pageAtSelection, 1) << "the selection opens on its first page";
    EXPECT_EQ(t.port.modalScreens, (std::vector<Screen>{Screen::ScenarioChoice, Screen::Difficulty, Screen::Campaign}));
    EXPECT_EQ(t.port.dialogs.at(0).title, "Your adventures begin!");
    EXPECT_EQ(t.game.world.currentLord, 1) << "the first turn goes to the lowest lord in play";
    EXPECT_EQ(difficultiesAtChoice, (std::vector<int32_t>{1, 9, 1, 9})) << "lords in play start at difficulty 1";
    EXPECT_TRUE(menuHiddenAtChoice);
    EXPECT_EQ(t.game.world.lords[1][lord::kDifficulty], 7);
    EXPECT_EQ(t.game.world.lords[3][lord::kDifficulty], 7);
    EXPECT_TRUE(t.port.visibility[Screen::MainMenu]) << "back at the main menu";
    EXPECT_TRUE(Contains(t.port.audio, "start " + testing::FakePort::Name(Channel::MediaPlayer2)));
}

// A scenario on the command line: written into the user folder as the scenario editor saves it,
// with lords `inPlay` on a flat land.
void WriteScenario(const std::filesystem::path& folder, const std::string& name, std::initializer_list<int> inPlay) {
    auto world = std::make_unique<World>();
    // Map coordinates run from 1 to kMapSize inclusive, so both loops start at 1. Every field gets
    // the same terrain and tile, which makes the land flat.
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            world->field(x, y)[field::kTerrainClass] = 1;
            world->field(x, y)[field::kTileCode] = 200;
        }
    for (int lord : inPlay) {
        world->lords[lord][lord::kInPlay] = 1;
        // Doubling the lord's number gives each castle a square of its own: lord 1 at (2, 2), lord
        // 3 at (6, 6).
        world->lords[lord][lord::kCastleX] = 2 * lord;
        world->lords[lord][lord::kCastleY] = 2 * lord;
    }
    world->scenarioSettings[2] = 5;
    ScenarioModule module;
    // The module carries the title and the names of its map, monster and item files. All three get
    // the scenario's own name, matching the files written below: "straight" leads to straight.map,
    // straight.mon and straight.itm beside straight.mod.
    module.texts[kModuleTitle] = "Straight in";
    for (int text : {kModuleMapName, kModuleMonsterName, kModuleItemName})
        module.texts[static_cast<std::size_t>(text)] = name;
    // An empty result means the file was written. ASSERT_TRUE returns from the function it stands
    // in, which is why this helper has to return void.
    ASSERT_TRUE(WriteScenarioFile(folder / (name + ".mod"), EncodeModule(module)).empty());
    ASSERT_TRUE(WriteScenarioFile(folder / (name + ".map"), EncodeMap(*world)).empty());
    ASSERT_TRUE(WriteScenarioFile(folder / (name + ".mon"), EncodeMonsters(*world)).empty());
    ASSERT_TRUE(WriteScenarioFile(folder / (name + ".itm"), EncodeItems(*world)).empty());
}

// --scenario NAME --difficulty N: straight into the campaign, the human on lord 1 or else the first
// lord in play, every lord in play at the level's difficulty; the main menu follows.
TEST(StartUp, ScenarioFromTheCommandLineStartsWithoutTheChoiceScreens) {
    // The second row has no lord 1, so the human takes lord 2, the lowest in play. Levels are not
    // lord difficulties: 5 becomes 9, 7 becomes 12, and 0, standing for no level given, becomes 1.
    const struct {
        std::initializer_list<int> inPlay;
        int difficulty;
        int human;
        int32_t lordDifficulty;
    } cases[] = {
        {{1, 3}, 5, 1, 9}, {{2, 4}, 7, 2, 12}, {{1, 2}, 0, 1, 1},  // no level given: the lowest
    };
    for (const auto& c : cases) {
        TestGame t;
        // One earlier start makes this the second, which would normally still greet with the
        // tutorial. That it is not running afterwards is thus due to the scenario on the command
        // line, not to the count.
        WriteStartCount(t.home.path(), 1);
        WriteScenario(t.home.path(), "straight", c.inPlay);
        t.game.newGame.start = {"straight", c.difficulty};
        t.port.Expect(Dialog::PictureMessage);  // "Your adventures begin!"
        bool campaignShownFirst = false;
        t.port.onModal[Screen::Campaign] = [&] { campaignShownFirst = t.port.modalScreens.size() == 2; };

        RunStartUp(t.game);

        EXPECT_TRUE(campaignShownFirst) << "no intro, selection, lord choice or difficulty before the campaign";
        EXPECT_EQ(t.port.modalScreens.back(), Screen::MainMenu) << "the main menu follows the game";
        EXPECT_FALSE(t.game.tutorial.running);
        const World& w = t.game.world;
        // The controller is checked for all four lords, so those out of play must be set to the
        // computer as well. The difficulty is checked only for lords in play.
        for (int lord = 1; lord <= 4; ++lord) {
            const bool inPlay = std::find(c.inPlay.begin(), c.inPlay.end(), lord) != c.inPlay.end();
            EXPECT_EQ(w.lords[lord][lord::kController], lord == c.human ? lord::kHuman : lord::kComputer) << lord;
            if (inPlay) {
                EXPECT_EQ(w.lords[lord][lord::kDifficulty], c.lordDifficulty) << lord;
            }
        }
        EXPECT_EQ(w.moduleTexts[kModuleTitle], "Straight in");
        EXPECT_TRUE(t.port.ScriptDone());
    }

    // A scenario that is not there: the selection's message, no game, the main menu.
    TestGame t;
    WriteStartCount(t.home.path(), 1);
    // No files are written under this name, so the lookup fails. Start-up has to carry on to the
    // main menu after the notice without opening the campaign.
    t.game.newGame.start = {"nowhere", 3};
    t.port.Expect(Dialog::Notice);
    RunStartUp(t.game);
    EXPECT_EQ(t.port.DialogTexts(), (std::vector<std::string>{"Sorry, this scenario could not be found."}));
    EXPECT_EQ(std::count(t.port.modalScreens.begin(), t.port.modalScreens.end(), Screen::Campaign), 0);
    EXPECT_EQ(t.port.modalScreens.back(), Screen::MainMenu);
}

TEST(MainMenu, CancelledLoadLeavesTheMenuAsItWas) {
    TestGame t;
    MainMenuLoadGame(t.game);
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::SaveLoad});
    // A load refused during the tutorial leaves this at 0, so the -1 is written by the load route
    // itself before the player cancels. The empty visibility map shows that the menu was not
    // hidden for the load screen, unlike for the scenario choice.
    EXPECT_EQ(t.game.world.dungeonActive, -1);
    EXPECT_TRUE(t.port.visibility.empty());
}

TEST(MainMenu, StartTheTutorialLeavesTheMenuPanelAndOpensTheScenarioChoice) {
    TestGame t;
    // The test does not set tutorial.running itself; it is expected to be on after these two
    // calls, with the step moved to the scenario selection.
    PrepareMainMenuTutorial(t.game);
    MainMenuStartTutorial(t.game);
    EXPECT_TRUE(t.game.tutorial.running);
    EXPECT_EQ(t.game.tutorial.step, kTutorialSelectStep);
    EXPECT_FALSE(t.game.tutorial.mainMenu.panel);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::MainMenuTutorial));
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::ScenarioChoice});
}

TEST(MainMenu, OtherButtonsClickAndAct) {
    TestGame t;
    t.game.website = "https://example.org/varnholt";
    MainMenuCredits(t.game);
    MainMenuWebsite(t.game);
    MainMenuQuit(t.game);
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::Credits});
    EXPECT_EQ(t.port.openedUrls, std::vector<std::string>{"https://example.org/varnholt"});
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::MainMenu});
    const std::string click = "start " + testing::FakePort::Name(Channel::MediaPlayer4);
    // One click for each of the three buttons: credits, website and quit.
    EXPECT_EQ(std::count(t.port.audio.begin(), t.port.audio.end(), click), 3);

    // A second game is used because the first one's audio log already holds three clicks; here the
    // log must stay empty.
    TestGame silent;
    silent.game.general.sound = false;
    MainMenuCredits(silent.game);
    EXPECT_TRUE(silent.port.audio.empty()) << "no click with sound off";
}

TEST(MainMenu, VisitOurWebsiteSaysWhenThereIsNoPageOrNoBrowser) {
    struct Case {
        const char* address;
        bool browserOpens;
        const char* notice;  // nullptr: none
    };
    // Kept in a variable of its own because the table stores only a pointer into it through
    // c_str(); a temporary would be gone before the loop reads it. The notice is the fixed text
    // followed by the address, so the player can open the page by hand.
    const std::string noBrowser = std::string(kNoBrowser) + "/usr/share/doc/varnholt/README.md";
    for (const Case& c :
         {Case{"/usr/share/doc/varnholt/README.md", true, nullptr},
          Case{"/usr/share/doc/varnholt/README.md", false, noBrowser.c_str()}, Case{"", true, kNoGamePage}}) {
        TestGame t;
        t.game.website = c.address;
        t.port.browserOpens = c.browserOpens;
        if (c.notice) t.port.Expect(Dialog::Notice);
        MainMenuWebsite(t.game);
        // The address is recorded even when no browser opens, so the second row also counts 1. An
        // empty address never gets as far as the port and counts 0.
        EXPECT_EQ(t.port.openedUrls.size(), *c.address ? 1u : 0u) << c.address;
        EXPECT_EQ(t.port.DialogTexts(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
            << c.address << " " << c.browserOpens;
    }
}

TEST(MainMenu, EscapeAsksBeforeQuitting) {
    // Answer 1 means yes and closes the main menu, which ends the program's last screen; answer 2
    // must leave it open.
    for (int answer : {1, 2}) {
        TestGame t;
        t.port.Expect(Dialog::Question, answer);
        MainMenuEscape(t.game);
        EXPECT_EQ(t.port.dialogs.at(0).text, kQuitQuestion);
        EXPECT_EQ(t.port.closedScreens, answer == 1 ? std::vector<Screen>{Screen::MainMenu} : std::vector<Screen>{});
    }
}

TEST(MainMenu, EscapeOnTheDifficultyScreenGoesBackToTheScenarioSelection) {
    TestGame t;
    int selections = 0;
    // The selection and difficulty screens form a loop that ends when the selection returns
    // without a loaded module. Starting a scenario on every visit would keep the loop going, so
    // the hook does it on the first visit only.
    t.port.onModal[Screen::ScenarioChoice] = [&] {
        // The first time a scenario is started; the second time the player goes back to the menu.
        if (++selections == 1) {
            t.game.world.lords[1][lord::kInPlay] = 1;
            t.game.world.setModuleLoaded(true);
        }
    };
    // Escape: the screen closes without a level.
    t.port.onModal[Screen::Difficulty] = [&] { EXPECT_TRUE(LeaveDifficultyChoice(t.game)); };
    MainMenuNewGame(t.game);
    EXPECT_EQ(t.port.modalScreens,
              (std::vector<Screen>{Screen::ScenarioChoice, Screen::Difficulty, Screen::ScenarioChoice}));
    // Leaving the difficulty screen clears the loaded mark. Otherwise the second selection, which
    // starts nothing, would still look like a started scenario.
    EXPECT_FALSE(t.game.world.moduleLoaded());
    EXPECT_TRUE(t.port.visibility[Screen::MainMenu]) << "back at the main menu";
    // The tutorial needs a level: Escape does not close the screen then.
    t.game.tutorial.running = true;
    PrepareDifficultyChoice(t.game);
    // Set again because the first half ended with no module loaded. A refused Escape must return
    // false and leave this mark alone.
    t.game.world.setModuleLoaded(true);
    EXPECT_FALSE(LeaveDifficultyChoice(t.game));
    EXPECT_TRUE(t.game.world.moduleLoaded());
}

TEST(Tutorial, ExitAsksAndSwitchesOffOnlyOnYes) {
    // With yes, the running flag, the menu panel and its timer all go; with no, all three stay.
    // One left behind would mean a panel without a tutorial or a timer with nothing to blink.
    for (int answer : {1, 2}) {
        TestGame t;
        t.game.tutorial.running = true;
        PrepareMainMenuTutorial(t.game);
        t.port.Expect(Dialog::Question, answer);
        TurnOffTutorial(t.game);
        EXPECT_EQ(t.port.dialogs.at(0).text,
                  "Do you really wish to turn off the tutorial? It is recommended to play the tutorial.");
        EXPECT_EQ(t.game.tutorial.running, answer == 2);
        EXPECT_EQ(t.game.tutorial.mainMenu.panel, answer == 2);
        EXPECT_EQ(t.port.TimerRunning(TimerId::MainMenuTutorial), answer == 2);
    }
}

TEST(Tutorial, PointerBlinksOnlyWhileTheTutorialRuns) {
    TestGame t;
    t.game.tutorial.running = true;
    PrepareMainMenuTutorial(t.game);
    // The starting state is read rather than assumed, so the test only asks that one tick flips
    // the pointer.
    const bool first = t.game.tutorial.mainMenu.pointer;
    HandleTick(t.game, TimerId::MainMenuTutorial);
    EXPECT_NE(t.game.tutorial.mainMenu.pointer, first);
    // Switched off directly, without TurnOffTutorial, so the timer is still set. The next tick has
    // to notice this and stop its own timer.
    t.game.tutorial.running = false;
    HandleTick(t.game, TimerId::MainMenuTutorial);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::MainMenuTutorial));
}

}  // namespace
}  // namespace varnholt
