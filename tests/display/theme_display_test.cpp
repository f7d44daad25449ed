/*
 * Checks the theme column, whose two slots and army picture depend on the scenario number and
 * whose counts come from the current lord. BuildThemeDisplay sets up pictures, visibility and
 * counts; UpdateStatusPanel later rewrites the counts alone. The remaining tests follow the ways
 * into that build, by a new game, a loaded game and leaving the save screen, and the hover and
 * help texts of the slots. State lives in game.theme and game.hover, while the test port records
 * redraws, dialogs and modal screens.
 */
#include "display/theme_display.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "persist/savegame.h"
#include "persist/savegame_slots.h"
#include "program/program_start.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace varnholt {
namespace {

using testing::TestGame;

void SetScenario(World& w, int32_t scenario) { w.scenarioSettings[kScenarioNumberSetting] = scenario; }

// Lord 1 human and current, lord 2 a computer lord; lords 3 and 4 are not in play.
void SetUpLords(World& w) {
    for (int l : {1, 2}) {
        w.lords[l][lord::kInPlay] = 1;
        w.armies[l][army::kInPlay] = 1;
        // Lord 1's army lands on 4, 4 and lord 2's on 5, 5, with the castles at 1, 1 and 10, 10,
        // so no army stands on a castle.
        w.armies[l][army::kX] = w.armies[l][army::kY] = 3 + l;
        w.lords[l][lord::kCastleX] = w.lords[l][lord::kCastleY] = l == 1 ? 1 : 10;  // far from the other army
    }
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[2][lord::kController] = 2;
    w.currentLord = 1;
}

// Tells how often a display was redrawn, which catches a forgotten refresh as well as a repeated
// one.
int Count(const std::vector<Display>& refreshes, Display d) {
    return static_cast<int>(std::count(refreshes.begin(), refreshes.end(), d));
}

TEST(ThemeDisplay, SlotsPicturesAndCountsFollowTheScenario) {
    struct Case {
        int32_t scenario;
        const char* troops;  // "" hidden
        const char* tokens;
        // The two sources hold different numbers so that the count reveals which one the slot
        // reads: 7 for scenario 2, 3 for scenario 1, and 0 for a hidden slot.
        int32_t tokenCount;  // other troops 7, theme counter 3
        const char* army;
    };
    // The army picture does not follow from the slots: scenario 13 hides both and still has one,
    // while scenario 1 shows tokens and has none.
    for (const Case& c :
         {Case{1, "", "m1_dragoneggs.jpg", 3, ""}, Case{2, "", "m1_orc.jpg", 7, "m1_orc.jpg"},
          Case{3, "m1_dwarf_y.jpg", "iron_y.jpg", 3, "m1_dwarf_y.jpg"},
          Case{8, "m1_dragon.jpg", "m1_dragoneggs.jpg", 3, "m1_dragon.jpg"},
          Case{11, "", "m1_nightscare.jpg", 7, "m1_nightscare.jpg"}, Case{13, "", "", 0, "m1_skeleton.jpg"},
          Case{4, "", "", 0, ""}, Case{5, "", "", 0, ""}, Case{10, "", "", 0, ""}, Case{0, "", "", 0, ""}}) {
        TestGame t;
        World& w = t.game.world;
        SetUpLords(w);
        SetScenario(w, c.scenario);
        w.armies[1][army::kOtherTroops] = 7;
        w.lords[1][lord::kThemeCounter] = 3;
        // What the last game showed must not survive the new one.
        t.game.theme.tokens = {true, "m1_blood.jpg", 9};
        t.game.theme.armyPicture = "m1_elf.jpg";

        BuildThemeDisplay(t.game);

        const ThemeDisplayView& v = t.game.theme;
        // A hidden slot compares as an empty name, so one check covers both visibility and
        // picture, and a picture kept in a hidden slot does not matter.
        EXPECT_EQ(v.troops.visible ? v.troops.picture : "", c.troops) << c.scenario;
        EXPECT_EQ(v.tokens.visible ? v.tokens.picture : "", c.tokens) << c.scenario;
        EXPECT_EQ(v.armyPicture, c.army) << c.scenario;
        EXPECT_EQ(v.troops.count, v.troops.visible ? 7 : 0) << c.scenario;
        EXPECT_EQ(v.tokens.count, c.tokenCount) << c.scenario;
        EXPECT_EQ(Count(t.port.refreshes, Display::ThemeColumn), 1) << c.scenario;
    }
}

// Both lords are human here and hold four different counts. Only UpdateStatusPanel runs after the
// change of lord, so the step from 2 and 1 to 5 and 4 shows that the panel refresh rewrites the
// counts without a rebuild.
TEST(ThemeDisplay, StatusPanelRefreshWritesTheCurrentHumanLordsCounts) {
    TestGame t;
    World& w = t.game.world;
    SetUpLords(w);
    w.lords[2][lord::kController] = lord::kHuman;
    SetScenario(w, 6);
    w.armies[1][army::kOtherTroops] = 2;
    w.lords[1][lord::kThemeCounter] = 1;
    w.armies[2][army::kOtherTroops] = 5;
    w.lords[2][lord::kThemeCounter] = 4;
    BuildThemeDisplay(t.game);
    EXPECT_EQ(t.game.theme.troops.count, 2);
    EXPECT_EQ(t.game.theme.tokens.count, 1);

    w.currentLord = 2;
    UpdateStatusPanel(t.game);
    EXPECT_EQ(t.game.theme.troops.count, 5);
    EXPECT_EQ(t.game.theme.tokens.count, 4);
}

TEST(ThemeDisplay, HoverNeedsToolTipsButRightClickHelpAlwaysWorks) {
    for (bool tooltips : {true, false}) {
        TestGame t;
        SetUpLords(t.game.world);
        SetScenario(t.game.world, 8);
        t.game.general.tooltips = tooltips;
        BuildThemeDisplay(t.game);
        // Drops the redraws caused by the build, so that the count below sees the two hovers
        // alone.
        t.port.refreshes.clear();

        // Text and position are filled in even with tooltips off; the setting governs the visible
        // flag and the redraw.
        ShowThemeHover(t.game, ThemeSlot::Tokens);
        EXPECT_EQ(t.game.hover.visible, tooltips);
        EXPECT_EQ(t.game.hover.left, 560);
        EXPECT_EQ(t.game.hover.top, 427);
        EXPECT_EQ(t.game.hover.text, "Collect the dragon eggs to breed dragons (for more info right-click).");
        ShowThemeHover(t.game, ThemeSlot::Troops);
        EXPECT_EQ(t.game.hover.visible, tooltips);
        // The help for the troops slot sits 72 above that for the tokens slot, 355 against 427.
        EXPECT_EQ(t.game.hover.top, 355);
        EXPECT_EQ(t.game.hover.text, "Dragons are devastating fast melee units (for more info right-click).");
        EXPECT_EQ(Count(t.port.refreshes, Display::HoverHelp), tooltips ? 2 : 0);

        // Expected under both settings, because the help dialog does not depend on tooltips.
        t.port.Expect(Dialog::Help);
        ShowThemeHelp(t.game, ThemeSlot::Troops);
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_EQ(t.port.dialogs[0].picture, "m1_action_help.jpg");
        EXPECT_EQ(t.port.dialogs[0].title, "Help mode: Dragons");
        EXPECT_EQ(t.port.dialogs[0].buttons, std::vector<std::string>{"Continue"});
    }
}

TEST(ThemeDisplay, ScenariosWithoutThemeTextsExplainThemselvesGenerallyAndHaveNoHelp) {
    // Scenario 13 has an army picture but no texts, so it belongs here with 0 and 20.
    for (int32_t scenario : {0, 13, 20}) {
        TestGame t;
        SetScenario(t.game.world, scenario);
        ShowThemeHover(t.game, ThemeSlot::Tokens);
        EXPECT_EQ(t.game.hover.text, "This is a theme specific display.") << scenario;
        ShowThemeHelp(t.game, ThemeSlot::Tokens);  // no dialog is expected
        EXPECT_TRUE(t.port.dialogs.empty()) << scenario;
    }
}

TEST(ThemeDisplay, NewGameShowsTheIntroOverTheVisibleCampaignWithTheColumnBuilt) {
    TestGame t;
    t.port.Expect(Dialog::PictureMessage);  // "Your adventures begin!"
    // Plays the player's part by filling the world from inside the modal call, so the column can
    // only be built correctly after this screen has closed.
    t.port.onModal[Screen::ScenarioChoice] = [&] {
        World& w = t.game.world;
        SetUpLords(w);
        SetScenario(w, 3);
        w.lords[1][lord::kThemeCounter] = 12;
        w.currentLord = 4;
        t.game.world.setModuleLoaded(true);
    };
    bool campaignVisible = false;
    std::string tokensAtIntro;
    // Records the state at the moment of the intro, since a check after MainMenuNewGame could not
    // tell whether the column was built before or after it.
    t.port.onModal[Screen::ThemeIntro] = [&] {
        campaignVisible = t.port.visibility[Screen::Campaign];
        tokensAtIntro = t.game.theme.tokens.picture;
    };

    MainMenuNewGame(t.game);

    EXPECT_EQ(t.port.modalScreens,
              (std::vector<Screen>{Screen::ScenarioChoice, Screen::Difficulty, Screen::ThemeIntro, Screen::Campaign}));
    EXPECT_TRUE(campaignVisible);
    EXPECT_EQ(tokensAtIntro, "iron_y.jpg");
    EXPECT_EQ(t.game.themeIntro.scenario, 3);
}

TEST(ThemeDisplay, LoadingAGameAndLeavingTheSaveScreenRebuildTheColumn) {
    TestGame saved;
    SetUpLords(saved.game.world);
    SetScenario(saved.game.world, 12);
    saved.game.world.lords[1][lord::kThemeCounter] = 4;
    ASSERT_TRUE(SaveGame(saved.game, 2));

    TestGame t;
    // Each TestGame has its own home directory, so the saved files are carried over to a game that
    // has never held this world.
    std::filesystem::copy(saved.home.path(), t.home.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Comes after the copy, so that row 2 finds the saved game and offers to load it.
    RefreshSaveScreen(t.game);
    ASSERT_TRUE(t.game.saveScreen.row(2).loadEnabled);
    t.port.Expect(Dialog::Notice);  // "Game loaded."
    SaveLoadLoad(t.game, 2);
    ASSERT_TRUE(t.port.ScriptDone());
    EXPECT_TRUE(t.game.theme.tokens.visible);
    EXPECT_EQ(t.game.theme.tokens.picture, "m1_blood.jpg");
    EXPECT_EQ(t.game.theme.tokens.count, 4);

    // Scenario 4 has no theme slots. Nothing redraws the column when the number changes, so the
    // blood tokens vanish only because leaving the save screen rebuilds it.
    SetScenario(t.game.world, 4);
    SaveLoadBack(t.game);
    EXPECT_FALSE(t.game.theme.tokens.visible);
}

}  // namespace
}  // namespace varnholt
