/*
 * Checks the status report as plain data, without a real screen. AdvisorLine turns a strategy code
 * and a target lord into a sentence; ShowStatusReport selects the green lord, fills the view and
 * opens the modal screen; SelectStatusLord refills the view for another lord, provided that lord
 * is in play. They share the view in game.statusReport, whose destination line is set separately
 * and outlives a change of lord.
 */
#include "display/status_report.h"

#include <gtest/gtest.h>

#include "ai/ai_fixture.h"
#include "ai/strategy.h"

namespace varnholt {
namespace {

using testing::AiGame;

struct AdviceCase {
    int32_t strategy;
    // Shows up only in the text for strategy 45, where 3 reads as red and 4 as cyan; strategy 30
    // with target 2 names no lord.
    int32_t target;
    const char* line;
};

TEST(StatusReportTest, AdvisorLines) {
    // Codes without a sentence of their own, here 0, 52 and 53, give a question mark.
    const AdviceCase cases[] = {
        {10, 0, "\"Enemy is close...hire as many troops as possible.\""},
        {20, 0, "\"We have no walls yet - build walls now!\""},
        {25, 0, "\"We need barracks!\""},
        {30, 2, "\"Enemy could attack and is stronger - hire troops.\""},
        {40, 0, "\"We need more range - build a keep now!\""},
        {45, 3, "\"We can attack the enemy castle (red) and should do so!\""},
        {45, 4, "\"We can attack the enemy castle (cyan) and should do so!\""},
        {50, 0, "\"Build buildings left.\""},
        {52, 0, "?"},
        {53, 0, "?"},
        {60, 0, "\"Hire troops.\""},
        {0, 0, "?"},
    };
    for (const AdviceCase& c : cases) EXPECT_EQ(AdvisorLine(c.strategy, c.target), c.line) << c.strategy;
}

TEST(StatusReportTest, ShowsTheGreenLordFirstWithEveryLine) {
    AiGame g;
    World& w = g.w;
    w.factionNames[2] = "House of Dawson";
    w.heroNames.set(2, kHeroRecord, "Sir William");
    w.lords[2][lord::kHeroLevel] = 3;
    w.lords[2][lord::kGold] = 1234;
    w.lords[2][lord::kStone] = 6;
    w.lords[2][lord::kWalls] = 1;
    w.lords[2][lord::kGuildhouse] = 1;
    w.armies[2][army::kArchers] = 7;
    w.lords[2][lord::kComputerStrategy] = strategy::kAttack;
    w.lords[2][lord::kBuildingGoal] = 3;
    // A leftover selection of lord 4, which opening the report must replace with lord 2.
    g.game.statusReport.selectedLord = 4;
    ShowStatusReport(g.game);
    const StatusReportView& r = g.game.statusReport;
    EXPECT_EQ(r.selectedLord, 2);
    EXPECT_EQ(r.selectorLord, 2);
    EXPECT_STREQ(LordSelectorCaption(r.selectorLord), "Green player");
    EXPECT_EQ(r.factionName, "House of Dawson");
    EXPECT_EQ(r.factionLogo, "factionlogo_green.jpg");
    EXPECT_EQ(r.heroName, "Sir William");
    EXPECT_EQ(r.heroLevel, "Level: 3");
    EXPECT_EQ(r.resources[0], "Gold: 1234");
    EXPECT_EQ(r.resources[4], "Stones: 6");
    EXPECT_EQ(r.army[2], "Archers: 7");
    EXPECT_EQ(r.buildings[0], "Barracks: No");
    EXPECT_EQ(r.buildings[1], "Walls: Yes");
    EXPECT_EQ(r.buildings[4], "Guildhouse: Yes");
    EXPECT_EQ(r.buildings[6], "Scout camp: No");
    EXPECT_EQ(r.advisorLine, "\"We can attack the enemy castle (red) and should do so!\"");
    EXPECT_EQ(g.port.modalScreens, std::vector<Screen>{Screen::LordStatus});
}

TEST(StatusReportTest, SelectingAnEliminatedLordChangesNothing) {
    AiGame g;
    g.w.lords[3][lord::kInPlay] = 0;
    // An amount that would stand out in the resource lines if the refused lord were shown after
    // all.
    g.w.lords[3][lord::kGold] = 999;
    ShowStatusReport(g.game);
    // A copy, not a reference, since the view itself may change in the next calls.
    const StatusReportView before = g.game.statusReport;
    g.game.statusReport.selectorLord = 3;  // the player picked the red lord in the selector
    SelectStatusLord(g.game, 3);
    EXPECT_EQ(g.game.statusReport.selectedLord, 2);
    // The selector had already moved to 3, so refusing also means setting it back to the lord on
    // show.
    EXPECT_EQ(g.game.statusReport.selectorLord, 2);
    EXPECT_EQ(g.game.statusReport.resources, before.resources);

    // A refusal has no lasting effect: a lord in play is still accepted afterwards.
    g.w.lords[4][lord::kGold] = 77;
    SelectStatusLord(g.game, 4);
    EXPECT_EQ(g.game.statusReport.selectedLord, 4);
    EXPECT_EQ(g.game.statusReport.resources[0], "Gold: 77");
}

TEST(StatusReportTest, DestinationLineKeepsTheLastStepOfAnyLord) {
    AiGame g;
    SetStatusDestination(g.game, 7, 3, 2500);
    SelectStatusLord(g.game, 1);
    EXPECT_EQ(g.game.statusReport.destinationLine, "7, 3 (2500)");
}

}  // namespace
}  // namespace varnholt
