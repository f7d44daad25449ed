/*
 * Checks what introduces a scenario's theme: the looked-up rules, winning condition and pictures,
 * and the modal screen opened from them. ThemeIntroFor fills a view without needing a game, so it
 * is tested by itself. ShowThemeIntro runs on a full game, where a screen hook plays the user and
 * ThemeIntroContinue closes the screen. Scenario 5 also changes the lords, and that change has to
 * be finished before the screen opens.
 */
#include "events/theme_intro.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

void SetScenario(World& w, int32_t scenario) { w.scenarioSettings[kScenarioNumberSetting] = scenario; }

// Lord 1 human and current, lord 2 a computer lord; lords 3 and 4 are not in play.
void SetUpLords(World& w) {
    // Equal coordinates, (4, 4) for lord 1 and (5, 5) for lord 2, keep the armies apart.
    for (int l : {1, 2}) {
        w.lords[l][lord::kInPlay] = 1;
        w.armies[l][army::kInPlay] = 1;
        w.armies[l][army::kX] = w.armies[l][army::kY] = 3 + l;
    }
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[2][lord::kController] = 2;
    w.currentLord = 1;
}

TEST(ThemeIntro, EveryScenarioHasItsRulesAndOnlyThePrincessChangesTheWinningCondition) {
    // Pictures per scenario, in frame order; the rest of the frames stay hidden.
    const std::array<int, 13> framesShown{3, 1, 2, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1};
    for (int32_t s = 1; s <= 13; ++s) {
        ThemeIntroView view;
        ASSERT_TRUE(ThemeIntroFor(s, view)) << s;
        EXPECT_FALSE(view.rules.empty()) << s;
        EXPECT_EQ(view.winning, s == 13 ? "= Rescue the princess" : "= Defeat all other lords.") << s;
        EXPECT_EQ(std::count_if(view.frames.begin(), view.frames.end(), [](const auto& f) { return !f.empty(); }),
                  framesShown[static_cast<std::size_t>(s - 1)])
            << s;
    }
    ThemeIntroView two;
    ThemeIntroFor(2, two);
    EXPECT_EQ(two.frames, (std::array<std::string, 3>{"", "m1_orc_y.jpg", ""}));
    ThemeIntroView four;
    ThemeIntroFor(4, four);
    EXPECT_EQ(four.rules,
              "In the \"Arena Of Kings\" you may fight for gold and honor against vicious "
              "gladiators on your way to "
              "glory.");

    // Numbers just outside 1 to 13 must open no screen.
    for (int32_t outside : {0, -1, 14}) {
        TestGame t;
        ShowThemeIntro(t.game, outside);
        EXPECT_TRUE(t.port.modalScreens.empty()) << outside;
    }
}

TEST(ThemeIntro, ScenarioFiveGivesEveryLordAKeepEvenTheAbsentOnes) {
    // Scenario 4 serves as the control: the same steps must leave keep, gold and range as they
    // were.
    for (int32_t scenario : {5, 4}) {
        TestGame t;
        World& w = t.game.world;
        SetUpLords(w);
        SetScenario(w, scenario);
        for (int l = 1; l <= 4; ++l) {
            w.lords[l][lord::kGold] = 300;
            w.lords[l][lord::kCastleRange] = 5;
        }
        int32_t goldShownUnderTheIntro = 0;
        t.port.onModal[Screen::ThemeIntro] = [&] {
            // Read while the screen is still open, so 2500 proves that the gold was granted and
            // the map's status refreshed beforehand. The status list starts at 0 and has no slot
            // for field 0, hence the - 1.
            goldShownUnderTheIntro = t.game.map.status.resources[static_cast<std::size_t>(lord::kGold - 1)];
            ThemeIntroContinue(t.game);
        };

        ShowThemeIntro(t.game, scenario);

        EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::ThemeIntro});
        EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::ThemeIntro});
        EXPECT_EQ(t.game.themeIntro.scenario, scenario);
        for (int l = 1; l <= 4; ++l) {
            const bool keep = scenario == 5;
            EXPECT_EQ(w.lords[l][lord::kKeep], keep ? 1 : 0) << "lord " << l;
            EXPECT_EQ(w.lords[l][lord::kGold], keep ? 2500 : 300) << "lord " << l;
            EXPECT_EQ(w.lords[l][lord::kCastleRange], keep ? 100 : 5) << "lord " << l;
        }
        if (scenario == 5) {
            EXPECT_EQ(goldShownUnderTheIntro, 2500);
        }
    }
}

}  // namespace
}  // namespace varnholt
