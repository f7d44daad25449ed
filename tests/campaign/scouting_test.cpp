/*
 * Checks the scouts' report texts and who gets to see them. The first two tests build the texts
 * straight from a bare world; the last sends right clicks through a game and reads the dialogs in
 * the order they were shown.
 */
#include "campaign/scouting.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(Scouting, ArmyReportListsSoldiersArchersKnightsCatapultsAndOtherOnlyWhenThere) {
    World w;
    w.lords[3][lord::kHeroLevel] = 2;
    w.armies[3][army::kSoldiers] = 5;
    w.armies[3][army::kKnights] = 1;
    w.armies[3][army::kArchers] = 3;
    // Archers come before knights whatever order the fields are filled in. Catapults are listed
    // even at 0, while other troops are left out until there are some.
    EXPECT_EQ(ArmyReportText(w, 3),
              "Your scouts are reporting: Hero Level 2, Soldiers: 5, Archers: 3, Knights: 1, Catapults: 0");
    w.armies[3][army::kOtherTroops] = 4;
    EXPECT_EQ(ArmyReportText(w, 3),
              "Your scouts are reporting: Hero Level 2, Soldiers: 5, Archers: 3, Knights: 1, Catapults: 0, Other: 4");
}

TEST(Scouting, CastleReportKeepsTheLeadingBlankOrSaysNone) {
    World w;
    w.lords[2][lord::kGold] = 750;
    EXPECT_EQ(CastleReportText(w, 2), "Your scouts are reporting: Gold: 750, Buildings: None");
    w.lords[2][lord::kBarracks] = 1;
    w.lords[2][lord::kStables] = 1;
    // Two blanks stand between the colon and the first building, but only one before "None". The
    // comparison is exact, so tidying the spacing in the report breaks it.
    EXPECT_EQ(CastleReportText(w, 2), "Your scouts are reporting: Gold: 750, Buildings:  Barracks, Stables");
}

TEST(Scouting, RightClicksDependOnTheClickerAndTheScoutCamp) {
    TestGame t;
    World& w = t.game.world;
    // Only lord 1 is made human, which is why passing the turn to lord 2 below makes it a
    // computer's turn.
    w.lords[1][lord::kController] = lord::kHuman;
    w.factionNames[2] = "House of Dawson";
    // One notice for each of the first three clicks: lord 1's own army, his own castle, and lord
    // 2's army while there is no scout camp.
    t.port.Expect(Dialog::Notice);
    t.port.Expect(Dialog::Notice);
    t.port.Expect(Dialog::Notice);
    RightClickArmy(t.game, 1);
    RightClickCastle(t.game, 1);
    RightClickArmy(t.game, 2);
    w.lords[1][lord::kScoutCamp] = 1;
    t.port.Expect(Dialog::PictureMessage);
    RightClickCastle(t.game, 2);
    w.currentLord = 2;  // a computer lord's turn: right clicks do nothing
    RightClickArmy(t.game, 1);
    // Five clicks but four dialogs: the last click, in lord 2's turn, must add none.
    ASSERT_EQ(t.port.dialogs.size(), 4u);
    EXPECT_EQ(t.port.dialogs[0].text, "This is your army.");
    EXPECT_EQ(t.port.dialogs[1].text, "This is your castle. Protect it!");
    EXPECT_EQ(t.port.dialogs[2].text,
              "This is one of the enemy lords. If you build a scout camp you can get more info about him.");
    EXPECT_EQ(t.port.dialogs[3].title, "House of Dawson");
    EXPECT_EQ(t.port.dialogs[3].picture, "factionlogo_green.jpg");
}

}  // namespace
}  // namespace varnholt
