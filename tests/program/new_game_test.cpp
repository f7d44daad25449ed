/*
 * Plays the way into a new game without real screens: picking a scenario, choosing a lord, setting
 * the difficulty and filling the world with its start values. Scenario files are written to disk
 * and read back by the program's own functions, while a fake port records the screens, dialogs and
 * sounds they ask for. A handler in port.onModal stands for the player and runs while its screen
 * is open, inside the call that opened it. Without a handler the screen closes again with nothing
 * confirmed. What the screens would show is read from game.newGame, and the outcome from
 * game.world and game.general.
 */
#include "program/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "context/scenario_loader.h"
#include "files/general_data_file.h"
#include "files/scenario_files.h"
#include "program/lord_choice.h"
#include "program/scenario_choice.h"
#include "support/test_game.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

using testing::TestGame;

// The line the fake port logs when the click sound starts. Clicks() compares whole entries with
// it, so the text has to match the port's log format exactly.
const std::string kClick = "start " + testing::FakePort::Name(Channel::MediaPlayer4);

// A monster and an item file of empty tables, written once: every scenario of these tests names
// them, so each test only writes its small module and map files.
class SharedScenarioData {
public:
    // The local static is built on the first call, so the two files are written once and the
    // folder stays for the rest of the run. Tests share it and must not change what it holds.
    static const std::filesystem::path& Folder() {
        static SharedScenarioData data;
        return data.folder_.path();
    }

private:
    // A constructor cannot use ASSERT, which returns from the function it stands in, so a failed
    // write is reported with EXPECT. The folder member already exists when this body runs.
    SharedScenarioData() {
        auto empty = std::make_unique<World>();
        EXPECT_EQ(WriteScenarioFile(folder_.path() / "shared.mon", EncodeMonsters(*empty)), "");
        EXPECT_EQ(WriteScenarioFile(folder_.path() / "shared.itm", EncodeItems(*empty)), "");
    }
    testing::TempFolder folder_;
};

// A test game whose data folder holds the shared files; scenarios go into its user folder.
struct ScenarioGame : TestGame {
    // Only the data folder is redirected here. A module that names "shared" therefore gets its
    // monsters and items from there, while its own files lie in the test's home folder.
    ScenarioGame() { game.folders.data = SharedScenarioData::Folder(); }

    // Writes "<name>.mod" and "<name>.map" with the given lords in play, each castle at (2 + 2i, 3).
    // The map's settings name `theme`; the module names the monster file `monsters` (one of empty
    // tables, written beside the scenario unless it is the shared one).
    void WriteScenario(const std::string& name, std::set<int> lordsInPlay = {1, 2, 3, 4}, int32_t theme = 1,
                       const std::string& monsters = "shared") {
        // An ASSERT that fails in this function only leaves the function. The calling test carries
        // on without a complete scenario, so look at the first reported failure before any later
        // ones.
        ScenarioModule module;
        module.values[0] = 0;
        module.texts[kModuleTitle] = "Title of " + name;
        module.texts[kModuleDescription] = "Description of " + name;
        module.texts[kModuleMapName] = name;
        module.texts[kModuleMonsterName] = monsters;
        // The file gets the requested name but holds empty tables, so whatever a test sees change
        // with the monster file can come only from its name.
        if (monsters != "shared") {
            ASSERT_EQ(WriteScenarioFile(home.path() / (monsters + ".mon"), EncodeMonsters(*std::make_unique<World>())),
                      "");
        }
        module.texts[kModuleItemName] = "shared";
        ASSERT_EQ(WriteScenarioFile(home.path() / (name + ".mod"), EncodeModule(module)), "");

        // The map is built in a world of its own. The game's world stays untouched until the
        // program reads the files, which lets tests tell whether a file was read at all.
        auto map = std::make_unique<World>();
        for (int i : lordsInPlay) {
            map->lords[i][lord::kInPlay] = 1;
            // Each lord gets a different field on row 3: lord 1 stands at (4, 3) and lord 4 at
            // (10, 3).
            map->lords[i][lord::kCastleX] = 2 + 2 * i;
            map->lords[i][lord::kCastleY] = 3;
            // A recognisable name that differs from the new game's defaults, so a test can tell
            // whether the map's name or the default one ended up on the screen.
            map->factionNames[static_cast<std::size_t>(i)] = "Map faction " + std::to_string(i);
        }
        map->scenarioSettings[2] = theme;
        ASSERT_EQ(WriteScenarioFile(home.path() / (name + ".map"), EncodeMap(*map)), "");
    }

    // The count runs from the creation of the game and is not reset between actions, so a test
    // that presses several buttons has to expect their sum.
    int Clicks() const { return static_cast<int>(std::count(port.audio.begin(), port.audio.end(), kClick)); }
};

// --- Choosing a built-in scenario ---------------------------------------------------------------

TEST(ScenarioChoice, UnlockThresholdsDecideBetweenLordChoicePreviewAndNothing) {
    struct Case {
        int32_t unlocked;
        int scenario;
        std::vector<Screen> opened;  // empty: the button does nothing
    };
    // Scenarios 1 to 12 need an unlocked value of at least their own number, and scenario 13
    // shares the threshold of 12. With 11 unlocked, 12 and 13 both give a preview; with 12, both
    // can be played. Scenario 1 with nothing unlocked is the exception that opens no preview
    // either.
    const Case cases[] = {
        {0, 1, {}},
        {1, 1, {Screen::LordChoice}},
        {1, 2, {Screen::MapPreview}},
        {2, 2, {Screen::LordChoice}},
        {11, 12, {Screen::MapPreview}},
        {12, 12, {Screen::LordChoice}},
        {11, 13, {Screen::MapPreview}},
        {12, 13, {Screen::LordChoice}},
    };
    for (const Case& c : cases) {
        ScenarioGame t;
        // ChooseScenario finds the files by the base name in the scenario table, so the test
        // scenario has to be written under that same name.
        const std::string base = ScenarioAt(c.scenario).baseName;
        t.WriteScenario(base);
        t.game.general.unlockedScenarios = c.unlocked;

        // No handler is set, so the screen that opens is left without a start. That is why no
        // module may remain loaded below, even where the lord choice was shown.
        ChooseScenario(t.game, c.scenario);

        SCOPED_TRACE("scenario " + std::to_string(c.scenario) + " with " + std::to_string(c.unlocked) + " unlocked");
        EXPECT_EQ(t.port.modalScreens, c.opened);
        EXPECT_EQ(t.Clicks(), 1);
        EXPECT_FALSE(t.game.world.moduleLoaded()) << "nothing was confirmed";
        EXPECT_TRUE(t.port.closedScreens.empty());
        if (c.opened.empty()) {
            EXPECT_TRUE(t.game.world.moduleTexts[1].empty()) << "no file was read";
        }
        // The button picture has only two states: a preview and a dead button look the same, and
        // only a scenario that leads to the lord choice gets the other picture.
        EXPECT_EQ(ScenarioButtonPicture(t.game, c.scenario),
                  std::string(c.opened == std::vector<Screen>{Screen::LordChoice} ? "b3_sm.jpg" : "b3_sm_g.jpg"));
    }
}

TEST(ScenarioChoice, LockedScenarioShowsItsPreviewAndLeavesNoModuleLoaded) {
    ScenarioGame t;
    t.WriteScenario("theorctribes");
    // The module counts as loaded only while the preview is open. ChooseScenario has to drop it
    // afterwards, or the program would take the previewed scenario for a started game.
    t.port.onModal[Screen::MapPreview] = [&] {
        EXPECT_TRUE(t.game.world.moduleLoaded()) << "the preview reads the module";
        PreviewBack(t.game);
    };
    ChooseScenario(t.game, 2);

    const PreviewState& preview = t.game.newGame.preview;
    EXPECT_EQ(preview.heading, "Preview: Title of theorctribes");
    EXPECT_EQ(preview.description, "Description of theorctribes");
    EXPECT_EQ(preview.picture, "theorctribes.jpg");
    EXPECT_EQ(preview.scenario, 2);
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::MapPreview});
    EXPECT_FALSE(t.game.world.moduleLoaded());
    // The map written above has lord 1 in play, so a 0 here shows that the map file was not read.
    EXPECT_EQ(t.game.world.lords[1][lord::kInPlay], 0) << "a preview reads only the module file";
}

TEST(ScenarioChoice, MissingModuleShowsTheNotFoundMessageAndStays) {
    ScenarioGame t;
    // No scenario is written in this test, so the module is missing. A new game already has
    // scenario 1 unlocked, which is why the search for the file is reached at all.
    t.port.Expect(Dialog::Notice);
    ChooseScenario(t.game, 1);
    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kScenarioNotFound});
    EXPECT_TRUE(t.port.modalScreens.empty());
    EXPECT_TRUE(t.port.closedScreens.empty());
}

// --- Lord choice ----------------------------------------------------------------------------------

TEST(LordChoice, OnlyLordsInPlayAreOfferedAndTheFirstIsPreselected) {
    ScenarioGame t;
    t.WriteScenario("dragonhoard", {2, 4});
    ShowMapState seen;
    // The state is copied while the screen is open, so the checks see what the player would see
    // and not what is left after closing.
    t.port.onModal[Screen::LordChoice] = [&] { seen = t.game.newGame.showMap; };
    ChooseScenario(t.game, 1);

    ASSERT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::LordChoice});
    // Lord 1 is not in this scenario, so the preselection skips to 2, the lowest lord in play.
    EXPECT_EQ(seen.selectedLord, 2);
    EXPECT_EQ(seen.title, "Title of dragonhoard");
    EXPECT_EQ(seen.description, "Description of dragonhoard");
    EXPECT_EQ(seen.picture, "dragonhoard.jpg");
    EXPECT_EQ(seen.themeScenario, 1);
    EXPECT_TRUE(seen.startEnabled);
    EXPECT_FALSE(seen.startConfirmed);
    for (int lord : {1, 3}) {
        EXPECT_FALSE(seen.row(lord).inPlay);
        EXPECT_EQ(seen.row(lord).faction, "N/A");
        EXPECT_EQ(seen.row(lord).hero, "N/A");
    }
    // The new game's names replace the map file's.
    EXPECT_EQ(seen.row(2).faction, "House of Dawson");
    EXPECT_EQ(seen.row(2).hero, "Sir William");
    EXPECT_EQ(seen.row(4).faction, "House of Northwood");
    EXPECT_EQ(seen.row(4).hero, "Sir Edward");
    for (int lord = 1; lord <= 4; ++lord)
        EXPECT_EQ(std::string(HeroPictureOf(t.game, lord)), lord == 2 ? "hero1.jpg" : "hero2.jpg");

    // SelectLord works on the stored state and needs no open screen, so it can be tried after
    // ChooseScenario has returned. The refused lord 3 must leave the earlier choice of 2 in place.
    SelectLord(t.game, 3);
    EXPECT_EQ(t.game.newGame.showMap.selectedLord, 2) << "an absent lord cannot be chosen";
    SelectLord(t.game, 4);
    EXPECT_EQ(t.game.newGame.showMap.selectedLord, 4);
    EXPECT_EQ(std::string(HeroPictureOf(t.game, 4)), "hero1.jpg");
    EXPECT_EQ(std::string(HeroPictureOf(t.game, 2)), "hero2.jpg");
}

TEST(LordChoice, StartingMakesTheChosenLordHumanAndKeepsTheTypedNames) {
    ScenarioGame t;
    t.WriteScenario("dragonhoard", {1, 2, 3});
    t.port.onModal[Screen::LordChoice] = [&] {
        // Writing to the rows stands for typing in the name boxes. It has to happen before
        // StartTheGame, which carries the row texts into the world.
        t.game.newGame.showMap.row(3).hero = "Lady Mara";
        t.game.newGame.showMap.row(1).faction = "House of Ash";
        SelectLord(t.game, 3);
        StartTheGame(t.game);
    };
    ChooseScenario(t.game, 1);

    const World& w = t.game.world;
    EXPECT_EQ(w.lords[1][lord::kController], lord::kComputer);
    EXPECT_EQ(w.lords[2][lord::kController], lord::kComputer);
    EXPECT_EQ(w.lords[3][lord::kController], lord::kHuman);
    EXPECT_EQ(w.lords[4][lord::kController], lord::kComputer) << "absent lords become computer lords too";
    EXPECT_EQ(w.heroName(3), "Lady Mara");
    EXPECT_EQ(w.factionNames[1], "House of Ash");
    EXPECT_EQ(w.heroName(2), "Sir William");
    // Lord 4 is absent, and the "N/A" shown in its row is carried into the world like a typed
    // name.
    EXPECT_EQ(w.factionNames[4], "N/A");
    EXPECT_TRUE(w.moduleLoaded());
    // The order matters: the lord choice lies on top and closes first, then the scenario selection
    // beneath it.
    EXPECT_EQ(t.port.closedScreens, (std::vector<Screen>{Screen::LordChoice, Screen::ScenarioChoice}));
    // Choosing the scenario accounts for one click, and picking the lord and starting bring the
    // total to three.
    EXPECT_EQ(t.Clicks(), 3);
}

TEST(LordChoice, BackLeavesTheSelectionOpenWithoutAScenario) {
    ScenarioGame t;
    t.WriteScenario("dragonhoard");
    t.port.onModal[Screen::LordChoice] = [&] { ShowMapBack(t.game); };
    ChooseScenario(t.game, 1);
    EXPECT_FALSE(t.game.world.moduleLoaded());
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::LordChoice});
    // Controllers are handed out when the game starts, so going back leaves the field at 0,
    // neither human nor computer.
    EXPECT_EQ(t.game.world.lords[1][lord::kController], 0);
}

// --- Tutorial -------------------------------------------------------------------------------------

TEST(Tutorial, ScenarioScreensRefuseWhatLeavesTheScript) {
    struct Case {
        const char* what;
        void (*press)(Game&);
    };
    // The lambdas capture nothing and so turn into plain function pointers, which lets them share
    // one table with the functions that take no scenario number.
    const Case cases[] = {
        {"Next...", &ToggleScenarioPage},
        {"Back on the selection", &ScenarioSelectionBack},
        {"scenario 2", [](Game& g) { ChooseScenario(g, 2); }},
        {"scenario 13", [](Game& g) { ChooseScenario(g, 13); }},
        {"Play!", &PlayCustomScenario},
        {"Back on the lord choice", &ShowMapBack},
    };
    for (const Case& c : cases) {
        ScenarioGame t;
        t.WriteScenario("theorctribes");
        t.game.newGame.customName = "theorctribes";
        // With 12 unlocked, scenarios 2 and 13 are both playable, and the custom name points to a
        // module that exists. The refusal can then come only from the tutorial and not from a
        // lock.
        t.game.general.unlockedScenarios = 12;
        t.game.tutorial.running = true;
        t.game.tutorial.step = kTutorialSelectStep;
        t.port.Expect(Dialog::Notice);

        c.press(t.game);

        SCOPED_TRACE(c.what);
        EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{"Sorry, during the tutorial this is not possible."});
        EXPECT_EQ(t.Clicks(), 1);
        EXPECT_TRUE(t.port.modalScreens.empty());
        EXPECT_TRUE(t.port.closedScreens.empty());
        EXPECT_EQ(t.game.newGame.selectPage, 1);
        EXPECT_EQ(t.game.tutorial.step, kTutorialSelectStep);
        // The tutorial check has to come before any file is read, or the module's texts would
        // already be in the world.
        EXPECT_TRUE(t.game.world.moduleTexts[1].empty());
    }
}

TEST(Tutorial, ScenarioOneAdvancesAndTheStartForcesLordOne) {
    ScenarioGame t;
    t.WriteScenario("dragonhoard");
    t.game.tutorial.running = true;
    t.game.tutorial.step = kTutorialSelectStep;
    // The step is noted inside the handler because StartTheGame moves it on again before
    // ChooseScenario returns. Afterwards only the campaign step could be seen.
    int32_t stepAtLordChoice = 0;
    t.port.onModal[Screen::LordChoice] = [&] {
        stepAtLordChoice = t.game.tutorial.step;
        SelectLord(t.game, 3);
        EXPECT_EQ(std::string(HeroPictureOf(t.game, 1)), "hero1.jpg") << "the pictures stay during the tutorial";
        // The notice is expected only from here on, after lord 3 was picked: picking another lord
        // passes silently, and the start is what corrects the choice and tells the player.
        t.port.Expect(Dialog::Notice);
        StartTheGame(t.game);
    };
    ChooseScenario(t.game, 1);

    EXPECT_EQ(stepAtLordChoice, kTutorialStartStep);
    EXPECT_EQ(t.game.tutorial.step, kTutorialCampaignStep);
    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{"During the tutorial you can only play the blue player. "
                                                             "This has been automatically changed now."});
    EXPECT_EQ(t.game.world.lords[1][lord::kController], lord::kHuman);
    EXPECT_EQ(t.game.world.lords[3][lord::kController], lord::kComputer);
    EXPECT_TRUE(t.game.world.moduleLoaded());
    EXPECT_TRUE(t.port.ScriptDone());
}

// --- Custom scenario, pages and the hidden corner -------------------------------------------------

TEST(CustomScenario, EmptyBoxLooksForDotModAndReportsIt) {
    // The name box stays empty, so adding the extension gives just ".mod". The file below has that
    // very name, and the program still has to answer that the scenario was not found.
    ScenarioGame t;
    // A module named just ".mod" must not be picked up either.
    std::ofstream(t.home.path() / ".mod") << "";
    t.port.Expect(Dialog::Notice);
    PlayCustomScenario(t.game);
    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kScenarioNotFound});
    EXPECT_TRUE(t.port.modalScreens.empty());
    EXPECT_FALSE(t.game.world.moduleLoaded());
}

TEST(CustomScenario, OwnPictureOrTheDefault) {
    for (bool ownPicture : {true, false}) {
        ScenarioGame t;
        t.WriteScenario("myquest");
        // The file's name differs from the typed one in its capitals. The picture must be found
        // all the same, while the stored name stays "myquest.jpg".
        if (ownPicture) std::ofstream(t.home.path() / "MyQuest.jpg") << "picture";
        t.game.newGame.customName = "myquest";
        t.port.onModal[Screen::LordChoice] = [&] { StartTheGame(t.game); };
        PlayCustomScenario(t.game);

        SCOPED_TRACE(ownPicture ? "with its picture" : "without a picture");
        EXPECT_EQ(t.game.newGame.showMap.picture, ownPicture ? "myquest.jpg" : "m1_action_help.jpg");
        EXPECT_EQ(t.game.world.shownScenario, 2) << "a custom scenario's progress counts as scenario 2's";
        EXPECT_EQ(t.game.newGame.showMap.title, "Title of myquest");
        EXPECT_TRUE(t.game.world.moduleLoaded());
    }
}

// The lord choice shows the theme and the dungeon monsters a custom scenario will be played with:
// the theme its settings name and the monsters of the file its module names.
TEST(CustomScenario, LordChoiceShowsTheThemeAndMonstersThatWillBePlayed) {
    struct Case {
        int32_t theme;
        const char* monsters;
        int32_t shownTheme;
        const char* monsterPicture;
        const char* monsterText;
    };
    // A monster file name the game knows decides the picture and text, whatever its capitals:
    // "Undead" gives the skeleton under theme 1. Any other name falls back on the theme, so
    // "mybeasts" under theme 9 also shows undeads, although "demons" under the same theme shows
    // demons. Theme 0 is replaced by scenario 2 before that fallback, which gives the orcs.
    const Case cases[] = {
        {1, "beasts", 1, "m1_scorpion.jpg", "Dungeon monsters: Animals && outcasts!"},
        {1, "Undead", 1, "m1_skeleton.jpg", "Dungeon monsters: Undeads!"},
        {12, "orcs", 12, "m1_orc.jpg", "Dungeon monsters: Orcs && cohorts!"},
        {9, "demons", 9, "m1_nightscare.jpg", "Dungeon monsters: Demons!"},
        // A monster file of its own: the theme's monsters are named.
        {9, "mybeasts", 9, "m1_skeleton.jpg", "Dungeon monsters: Undeads!"},
        // No theme the game knows: scenario 2's information.
        {0, "shared", 2, "m1_orc.jpg", "Dungeon monsters: Orcs && cohorts!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + " " + c.monsters);
        ScenarioGame t;
        t.WriteScenario("myquest", {1, 2}, c.theme, c.monsters);
        t.game.newGame.customName = "myquest";
        ShowMapState seen;
        t.port.onModal[Screen::LordChoice] = [&] { seen = t.game.newGame.showMap; };
        PlayCustomScenario(t.game);
        ASSERT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::LordChoice});
        EXPECT_EQ(seen.themeScenario, c.shownTheme);
        EXPECT_EQ(seen.monsterPicture, c.monsterPicture);
        EXPECT_EQ(seen.monsterText, c.monsterText);
        // The theme changes what is shown, but progress still counts for scenario 2, even with
        // theme 12 or 9.
        EXPECT_EQ(t.game.world.shownScenario, 2);
    }
}

TEST(ScenarioSelection, PageButtonSwitchesPagesAndCaption) {
    TestGame t;
    // Page 2 stands for what an earlier visit left behind. Opening the selection has to return to
    // page 1, where the button offers "Next...".
    t.game.newGame.selectPage = 2;
    OpenScenarioSelection(t.game);
    EXPECT_EQ(std::string(PageButtonCaption(t.game)), "Next...");
    ToggleScenarioPage(t.game);
    EXPECT_EQ(t.game.newGame.selectPage, 2);
    EXPECT_EQ(std::string(PageButtonCaption(t.game)), "Previous...");
    ToggleScenarioPage(t.game);
    EXPECT_EQ(t.game.newGame.selectPage, 1);
    ScenarioSelectionBack(t.game);
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::ScenarioChoice});
}

TEST(ScenarioSelection, HiddenCornerUnlocksEverythingOnlyOnYesAndSavesIt) {
    // The answer is the button's position counted from 1, so 1 is "Yes" and 2 is "No".
    for (int answer : {1, 2}) {
        TestGame t;
        t.port.Expect(Dialog::Question, answer);
        HiddenUnlock(t.game);
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_EQ(t.port.dialogs[0].text,
                  "You have discovered a hidden cheat! Do you really want to unlocked all maps "
                  "and difficulty settings? (WARNING SPOILER!)");
        EXPECT_EQ(t.port.dialogs[0].buttons, (std::vector<std::string>{"Yes", "No"}));
        const bool yes = answer == 1;
        // The value stops at 12 although there is a scenario 13, because 12 already unlocks that
        // one too. After "No" both values keep their starting 1.
        EXPECT_EQ(t.game.general.unlockedScenarios, yes ? 12 : 1);
        EXPECT_EQ(t.game.general.unlockedDifficulty, yes ? 12 : 1);
        // Reading the file back from disk shows that the unlock was saved and not just set in
        // memory. After "No" the file must not exist at all.
        const auto stored = ReadGeneralDataFile(t.home.path() / kGeneralDataFileName);
        if (yes) {
            ASSERT_EQ(stored.status, GeneralDataStatus::Read);
            EXPECT_EQ(stored.data.unlockedScenarios, 12);
            EXPECT_EQ(stored.data.unlockedDifficulty, 12);
            EXPECT_TRUE(ScenarioPlayable(13, t.game.general.unlockedScenarios));
        } else {
            EXPECT_EQ(stored.status, GeneralDataStatus::Missing);
        }
    }
}

// --- Difficulty -----------------------------------------------------------------------------------

TEST(Difficulty, LevelsUpToTheUnlockedValueAndLevelOneAlways) {
    struct Case {
        int32_t unlocked;
        int highestEnabled;
    };
    // The unlocked value is held between 1 and 7: -5 still leaves level 1 enabled, and 12, the
    // value the hidden corner sets, enables nothing beyond level 7.
    for (const Case& c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{4, 4}, Case{6, 6}, Case{7, 7}, Case{12, 7}}) {
        TestGame t;
        t.game.general.unlockedDifficulty = c.unlocked;
        for (int level = 1; level <= kDifficultyLevels; ++level) {
            const bool enabled = level <= c.highestEnabled;
            EXPECT_EQ(DifficultyButtonEnabled(t.game, level), enabled) << c.unlocked << " unlocked, level " << level;
            EXPECT_EQ(std::string(DifficultyButtonPicture(t.game, level)), enabled ? "b3_sm.jpg" : "b3_sm_g.jpg");
        }
    }
}

TEST(Difficulty, ALevelGivesEveryLordInPlayItsValue) {
    struct Case {
        int32_t unlocked;
        int level;
        int32_t expected;  // 0: the level is locked and nothing happens
    };
    // The stored value is not the level itself: level 2 gives 3, level 4 gives 7, level 6 gives 10
    // and level 7 gives 12. In the last case level 5 is asked for with only 4 unlocked, so it is
    // refused.
    for (const Case& c :
         {Case{0, 1, 1}, Case{7, 2, 3}, Case{7, 4, 7}, Case{7, 6, 10}, Case{12, 7, 12}, Case{4, 5, 0}}) {
        TestGame t;
        t.game.general.unlockedDifficulty = c.unlocked;
        World& w = t.game.world;
        for (int i : {1, 3, 4}) w.lords[i][lord::kInPlay] = 1;
        // Every lord starts at 1, so a refused level and an absent lord both show up as an
        // unchanged 1. Level 1 stores 1 as well, and there only difficultyChosen and the closed
        // screen tell that the choice was accepted.
        for (int i = 1; i <= 4; ++i) w.lords[i][lord::kDifficulty] = 1;
        PrepareDifficultyChoice(t.game);

        ChooseDifficulty(t.game, c.level);

        SCOPED_TRACE("level " + std::to_string(c.level));
        const int32_t inPlay = c.expected == 0 ? 1 : c.expected;
        EXPECT_EQ(w.lords[1][lord::kDifficulty], inPlay);
        EXPECT_EQ(w.lords[3][lord::kDifficulty], inPlay);
        EXPECT_EQ(w.lords[4][lord::kDifficulty], inPlay);
        EXPECT_EQ(w.lords[2][lord::kDifficulty], 1) << "an absent lord keeps its value";
        EXPECT_EQ(t.game.newGame.difficultyChosen, c.expected != 0);
        EXPECT_EQ(t.port.closedScreens.size(), c.expected != 0 ? 1u : 0u);
    }
}

// --- New game start values ------------------------------------------------------------------------

TEST(NewGameDefaults, EveryLordArmyHeroAndSharedTableStartsAsTheGameDefines) {
    TestGame t;
    World& w = t.game.world;
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 9;
    w.lords[3][lord::kCastleX] = 10;
    w.lords[3][lord::kCastleY] = 1;
    w.lords[2][lord::kCastleX] = 0;  // an absent lord's castle
    w.lords[2][lord::kCastleY] = 0;
    // These coordinates lie off the map. The defaults must leave the fields alone for this castle,
    // yet the army below still takes over 40 and -3 unchanged.
    w.lords[4][lord::kCastleX] = 40;  // a damaged map file
    w.lords[4][lord::kCastleY] = -3;
    w.armies[1][army::kKnights] = 9;
    for (int i : {1, 3, 4}) w.lords[i][lord::kInPlay] = 1;
    // The values set from here on, like the 9 knights above, stand for an earlier game or the map
    // file. They differ from the defaults, so a value that is not reset fails the checks.
    w.hero(2)[hero::kExperience] = 999;
    w.factionNames[3] = "from the map file";
    w.heroLord = 2;
    w.dungeonSteps = 17;

    ApplyNewGameDefaults(w);

    const char* heroes[] = {"Sir Arthur", "Sir William", "Sir Ronald", "Sir Edward"};
    const char* factions[] = {"House of Lanshire", "House of Dawson", "House of Dragonshire", "House of Northwood"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("lord " + std::to_string(i));
        EXPECT_EQ(w.heroName(i), heroes[i - 1]);
        EXPECT_EQ(w.factionNames[static_cast<std::size_t>(i)], factions[i - 1]);
        EXPECT_EQ(w.lords[i][lord::kGold], 1000);
        EXPECT_EQ(w.lords[i][lord::kCastleRange], 5);
        EXPECT_EQ(w.lords[i][lord::kHeroLevel], 1);
        EXPECT_EQ(w.lords[i][lord::kDifficulty], 1);
        // The army starts on its lord's castle. Position and soldiers are set for absent lord 2 as
        // well, and only the in-play mark sets its army apart.
        EXPECT_EQ(w.armies[i][army::kX], w.lords[i][lord::kCastleX]);
        EXPECT_EQ(w.armies[i][army::kY], w.lords[i][lord::kCastleY]);
        EXPECT_EQ(w.armies[i][army::kInPlay], i == 2 ? 0 : 1) << "only the lords in play field an army";
        EXPECT_EQ(w.armies[i][army::kSoldiers], 4);
        EXPECT_EQ(w.armies[i][army::kKnights], 0);
        EXPECT_EQ(w.armies[i][army::kArchers], 0);
        const Record& h = w.hero(i);
        const std::pair<int, int32_t> heroValues[] = {
            {hero::kAlive, 1},   {hero::kPortrait, 1},    {hero::kExperience, 0}, {hero::kExperienceNeeded, 400},
            {hero::kLevel, 1},   {hero::kDungeonGold, 0}, {hero::kRations, 10},   {hero::kChoiceValue, 1},
            {hero::kHealth, 25}, {hero::kHitValue, 8},    {hero::kDamage, 8},     {hero::kBaseHealth, 25}};
        for (const auto& [property, value] : heroValues) EXPECT_EQ(h[property], value) << "hero property " << property;
    }
    // A castle's field stores the number of its lord as owner. Absent lord 2 has its castle at (0,
    // 0), and writing an owner there would spoil the border.
    EXPECT_EQ(w.fieldValue(2, 9, field::kOwner), 1);
    EXPECT_EQ(w.fieldValue(10, 1, field::kOwner), 3);
    EXPECT_EQ(w.fieldValue(0, 0, field::kOwner), 0) << "the map border stays zero";

    // Each row holds attack and then hit points. Unit types count from 1 and rows from 0, so type
    // 9 is the row with 30 and 20.
    const int32_t stats[10][2] = {{6, 10}, {12, 8},  {8, 6},  {20, 6},  {8, 10},
                                  {6, 20}, {14, 12}, {10, 6}, {30, 20}, {16, 16}};
    for (int type = 1; type <= 10; ++type) {
        EXPECT_EQ(w.unitStat(type, kUnitAttack), stats[type - 1][0]) << "unit " << type;
        EXPECT_EQ(w.unitStat(type, kUnitHitPoints), stats[type - 1][1]) << "unit " << type;
    }
    // Player and computer start with the same command table. The world counts its rows and entries
    // from 1, hence the shift by one in the comparison.
    const int32_t commands[3][3] = {{1, 3, 1}, {1, 2, 1}, {3, 3, 3}};
    for (int row = 1; row <= 3; ++row)
        for (int entry = 1; entry <= 3; ++entry) {
            EXPECT_EQ(w.playerCommands[row][entry], commands[row - 1][entry - 1]);
            EXPECT_EQ(w.computerCommands[row][entry], commands[row - 1][entry - 1]);
        }
    // Both lord numbers end at 4, although heroLord was set to 2 before the call, so the defaults
    // overwrite it and do not keep an earlier choice.
    EXPECT_EQ(w.heroLord, 4);
    EXPECT_EQ(w.currentLord, 4);
    EXPECT_EQ(w.dungeonSteps, 0);
}

}  // namespace
}  // namespace varnholt
