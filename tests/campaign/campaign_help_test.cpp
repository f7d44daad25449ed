/*
 * Checks that the help dialogs and the hover hints of the campaign controls agree. The tests walk
 * through the controls by number, show the help or the hint of each, and read the result from the
 * port's dialogs or the game's hover text.
 */
#include "campaign/campaign_help.h"

#include <gtest/gtest.h>

#include <set>

#include "display/hover_help.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// Every control has its own help, each a help dialog with "Continue".
TEST(CampaignHelp, EveryControlExplainsItself) {
    TestGame t;
    const std::vector<std::pair<CampaignControl, const char*>> samples{
        {CampaignControl::HeroPicture, "Help mode: Your hero"}, {CampaignControl::Time, "Help mode: Time"},
        {CampaignControl::Portal, "Help mode: Portal"},         {CampaignControl::Gold, "Help mode: Money"},
        {CampaignControl::Stone, "Help mode: Stones"},          {CampaignControl::Catapults, "Help mode: Catapults"},
    };
    for (const auto& [control, title] : samples) {
        t.port.Expect(Dialog::Help);
        ShowControlHelp(t.game, control);
        EXPECT_EQ(t.port.dialogs.back().title, title);
        EXPECT_EQ(t.port.dialogs.back().buttons, std::vector<std::string>{"Continue"});
    }
    // A set keeps a repeated title once, so two controls sharing one would lower the count below.
    // A further control with its own title raises it.
    std::set<std::string> titles;
    for (int c = 0; c < kCampaignControls; ++c) {
        t.port.Expect(Dialog::Help);
        ShowControlHelp(t.game, static_cast<CampaignControl>(c));
        titles.insert(t.port.dialogs.back().title);
    }
    EXPECT_EQ(titles.size(), 19u);
}

// A hint that says "(for more info right-click)" keeps its word: Move as well as Scout.
TEST(CampaignHelp, EveryHintThatPromisesMoreInfoHasIt) {
    // Both states are needed because the scout camp turns the help of Move into that of Scout.
    for (int32_t scoutCamp : {0, 1}) {
        TestGame t;
        t.game.world.currentLord = 1;
        t.game.world.lords[1][lord::kScoutCamp] = scoutCamp;
        for (int c = 0; c < kCampaignControls; ++c) {
            const auto control = static_cast<CampaignControl>(c);
            OnHoverBackground(t.game);
            // Without this, a control that sets no hint would be judged by the previous control's
            // text.
            t.game.hover.text.clear();
            ShowHoverHint(t.game, control);
            // Only hints that mention the right-click are held to it; no dialog is queued for the
            // others.
            if (t.game.hover.text.find("right-click") == std::string::npos) continue;
            // The dialogs pile up over the whole loop, so the check is for growth by one, not for
            // a total.
            const std::size_t before = t.port.dialogs.size();
            t.port.Expect(Dialog::Help);
            ShowControlHelp(t.game, control);
            EXPECT_EQ(t.port.dialogs.size(), before + 1) << t.game.hover.text;
        }
        EXPECT_TRUE(t.port.ScriptDone()) << scoutCamp;
        // The loop passes over Move if its hint promises nothing, so its help is checked here in
        // any case.
        t.port.Expect(Dialog::Help);
        ShowControlHelp(t.game, CampaignControl::Move);
        EXPECT_EQ(t.port.dialogs.back().title, scoutCamp ? "Help mode: Scout" : "Help mode: Move");
    }
}

}  // namespace
}  // namespace varnholt
