/*
 * Checks when a hint appears over a campaign control, what it says and how it goes away. Some
 * hints carry a number, which is remembered so that the same one is not shown twice running; they
 * also start a timer that hides them. The others have neither limit. The text is put together from
 * the control, the state of the lord and the current key bindings.
 */
#include "display/hover_help.h"

#include <gtest/gtest.h>

#include "program/timers.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(HoverHelp, NumberedHintShowsOnceUntilTheMousePassesTheBackground) {
    TestGame t;
    ShowHoverHint(t.game, CampaignControl::Hire);
    EXPECT_TRUE(t.game.hover.visible);
    EXPECT_EQ(t.game.hover.text, "Hire new troops (for more info right-click).\nKey: H") << "the hint names the key";
    EXPECT_EQ(t.game.hover.left, 16);
    EXPECT_EQ(t.game.hover.top, 243);
    EXPECT_EQ(t.port.timers.at(TimerId::InGameHelp), 2000);

    HandleTick(t.game, TimerId::InGameHelp);  // hides itself after two seconds
    EXPECT_FALSE(t.game.hover.visible);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::InGameHelp));
    ShowHoverHint(t.game, CampaignControl::Hire);
    EXPECT_FALSE(t.game.hover.visible) << "the same numbered hint twice in a row shows once";

    // Passing the background forgets the remembered number, which hiding the hint did not do.
    OnHoverBackground(t.game);
    ShowHoverHint(t.game, CampaignControl::Hire);
    EXPECT_TRUE(t.game.hover.visible);
}

TEST(HoverHelp, UnnumberedHintsShowEveryTimeAndNothingShowsWithToolTipsOff) {
    TestGame t;
    ShowHoverHint(t.game, CampaignControl::Gold);
    HideHelpPanels(t.game);
    // Shown again although the mouse did not pass the background in between.
    ShowHoverHint(t.game, CampaignControl::Gold);
    EXPECT_TRUE(t.game.hover.visible);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::InGameHelp)) << "hints without a number stay until hidden";

    // A second game, because the hint in the first one is still visible.
    TestGame off;
    off.game.general.tooltips = false;
    for (CampaignControl c : {CampaignControl::Hire, CampaignControl::Gold, CampaignControl::Soldiers})
        ShowHoverHint(off.game, c);
    EXPECT_FALSE(off.game.hover.visible);
}

TEST(HoverHelp, MoveHintDependsOnTheScoutCamp) {
    TestGame t;
    ShowHoverHint(t.game, CampaignControl::Move);
    EXPECT_EQ(t.game.hover.text, "Info about how to move (for more info right-click).\nKey: V");
    // Unlike the Hire hint above, this one was not hidden in between, so the repeat leaves it on
    // screen.
    ShowHoverHint(t.game, CampaignControl::Move);
    EXPECT_TRUE(t.game.hover.visible);
    t.game.world.lords[1][lord::kScoutCamp] = 1;
    // Needed so that the second text is not held back as a repeat of the same control.
    OnHoverBackground(t.game);
    ShowHoverHint(t.game, CampaignControl::Move);
    EXPECT_EQ(t.game.hover.text, "Info about how to scout (for more info right-click).\nKey: V");
    EXPECT_EQ(t.game.hover.lastHint, 5);
}

// A key bound anew in the key file is the one the hint names; a control without a key names none.
TEST(HoverHelp, HintNamesTheKeyOfTheKeyFile) {
    TestGame t;
    // Several keys are joined with "or", and the name "Num+5" is shown as it stands.
    t.game.keys.of(KeyCommand::Build) = {"J", "Num+5"};
    ShowHoverHint(t.game, CampaignControl::Build);
    EXPECT_EQ(t.game.hover.text, "Build and upgrade your castle (for more info right-click).\nKey: J or Num+5");
    ShowHoverHint(t.game, CampaignControl::Gold);
    EXPECT_EQ(t.game.hover.text, "Your money (gold coins) (for more info right-click).");
}

}  // namespace
}  // namespace varnholt
