#include "campaign/campaign_help.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_game.h"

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
    std::set<std::string> titles;
    for (int c = 0; c < kCampaignControls; ++c) {
        if (static_cast<CampaignControl>(c) == CampaignControl::Move) continue;  // Move has no help
        t.port.Expect(Dialog::Help);
        ShowControlHelp(t.game, static_cast<CampaignControl>(c));
        titles.insert(t.port.dialogs.back().title);
    }
    EXPECT_EQ(titles.size(), 18u);
}

}  // namespace
}  // namespace varnholt
