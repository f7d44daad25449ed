#include "ai/computer_turn.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "ai/ai_fixture.h"
#include "ai/strategy.h"

namespace varnholt {
namespace {

using testing::AiGame;
using testing::BuildAll;
using testing::PlaceArmy;

void Spawn(World& w, int slot, int x, int y) {
    w.spawns[slot][spawn::kActive] = 1;
    w.spawns[slot][spawn::kKind] = 1;
    w.spawns[slot][spawn::kX] = x;
    w.spawns[slot][spawn::kY] = y;
}

// Lord 2 has every building and range 99; the others have nothing and stay at home.
struct Turn : AiGame {
    Turn() {
        BuildAll(w, 2);
        w.lords[2][lord::kCastleRange] = 99;
    }
    const Record& army2() const { return w.armies[2]; }
};

TEST(ComputerTurnTest, StepsOneFieldTowardTheDestinationAndReportsIt) {
    Turn g;
    Spawn(g.w, 1, 9, 6);  // four fields south of the castle
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kX], 9);
    EXPECT_EQ(g.army2()[army::kY], 3);
    EXPECT_EQ(g.army2()[army::kMovesLeft], 0);
    EXPECT_EQ(g.w.field(9, 3)[field::kOwner], 2);
    EXPECT_EQ(g.game.statusReport.destinationX, 9);
    EXPECT_EQ(g.game.statusReport.destinationY, 6);
    EXPECT_EQ(g.game.statusReport.destinationScore, 500);
    // Too weak to attack lord 1 (40 against 40 + 13): it hires, and has no gold.
    EXPECT_EQ(g.w.lords[2][lord::kComputerStrategy], strategy::kHire);
    EXPECT_EQ(g.w.lords[2][lord::kBuildingGoal], 0);
    EXPECT_TRUE(g.port.dialogs.empty());
}

TEST(ComputerTurnTest, EntersANeighbouringDestinationDirectly) {
    Turn g;
    PlaceArmy(g.w, 2, 6, 5);
    Spawn(g.w, 1, 5, 5);
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kX], 5);
    EXPECT_EQ(g.army2()[army::kY], 5);
}

// Nothing worth a step: the army goes home by portal, and the human lord hears of it once.
TEST(ComputerTurnTest, PortalHomeWithItsNoticeOnce) {
    Turn g;
    g.w.lords[2][lord::kCastleRange] = 0;
    g.w.lords[1][lord::kController] = lord::kHuman;
    g.w.factionNames[2] = "House of Dawson";
    PlaceArmy(g.w, 2, 9, 3);
    g.port.Expect(Dialog::PictureMessage);
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kX], 9);
    EXPECT_EQ(g.army2()[army::kY], 2);
    EXPECT_EQ(g.army2()[army::kMovesLeft], 0);
    ASSERT_EQ(g.port.dialogs.size(), 1u);
    EXPECT_EQ(g.port.dialogs[0].title, kPortalTitle);
    EXPECT_EQ(g.port.dialogs[0].text,
              "House of Dawson has opened a magic portal and returned to his home castle! You can do the same "
              "(click on \"Portal\" at the left).");
    EXPECT_EQ(g.w.lords[1][lord::kPortalNoticeShown], 1);
    EXPECT_EQ(g.port.dialogs[0].picture, "factionlogo_green.jpg") << "the notice shows the portal's lord";
    EXPECT_NE(g.game.map.status.factionLogo, "factionlogo_green.jpg") << "the status panel keeps the player's";

    PlaceArmy(g.w, 2, 9, 3);
    g.w.armies[2][army::kMovesLeft] = 4;
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kY], 2);
    EXPECT_EQ(g.port.dialogs.size(), 1u);
}

TEST(ComputerTurnTest, AtHomeWithoutDestinationTheArmyWaits) {
    Turn g;
    g.w.lords[2][lord::kCastleRange] = 0;
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kMovesLeft], 4);
    EXPECT_EQ(g.army2()[army::kX], 9);
    EXPECT_EQ(g.army2()[army::kY], 2);
}

TEST(ComputerTurnTest, AnEnemyArmyNearTheCastleKeepsTheArmyHome) {
    Turn g;
    PlaceArmy(g.w, 2, 5, 5);
    PlaceArmy(g.w, 4, 8, 3);
    Spawn(g.w, 1, 5, 6);
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.army2()[army::kX], 9);
    EXPECT_EQ(g.army2()[army::kY], 2);
    EXPECT_EQ(g.w.lords[2][lord::kComputerStrategy], strategy::kDefend);
    EXPECT_EQ(g.w.lords[2][lord::kBuildingGoal], 4);
}

TEST(ComputerTurnTest, NoWayThroughTheListsLeadsHomeByPortal) {
    Turn g;
    // The only field of value lies in the far corner over open land; the 48-entry lists lose the way.
    for (int l : {1, 3, 4}) testing::Remove(g.w, l);
    PlaceArmy(g.w, 2, 1, 1);
    g.w.sites[1][site::kActive] = 1;
    g.w.sites[1][site::kKind] = 5;
    g.w.sites[1][site::kX] = 10;
    g.w.sites[1][site::kY] = 10;
    g.w.lords[2][lord::kGold] = 400;
    ComputerTurnStep(g.game);
    EXPECT_EQ(g.game.statusReport.destinationX, 10);
    EXPECT_EQ(g.game.statusReport.destinationY, 10);
    EXPECT_EQ(g.army2()[army::kX], 9);
    EXPECT_EQ(g.army2()[army::kY], 2);
    EXPECT_EQ(g.army2()[army::kMovesLeft], 0);
}

// The refresh after the step is what the report screen and the simulator follow.
TEST(ComputerTurnTest, EveryStepRefreshesTheStatusReport) {
    Turn g;
    g.w.lords[2][lord::kCastleRange] = 0;
    ComputerTurnStep(g.game);
    EXPECT_EQ(std::count(g.port.refreshes.begin(), g.port.refreshes.end(), Display::StatusReport), 1);
}

}  // namespace
}  // namespace varnholt
