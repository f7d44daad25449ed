/*
 * Plays out an army's arrival at a city: a computer lord steps back, fights or collects taxes, a
 * human gets the city screen, and a conquered city is accepted or pillaged. VisitFixture builds
 * one world around city 4 and lord 2; the tests alter those records and then call EnterSiteField,
 * CityConquered or StartSiteBattle. Dialog answers are queued on the test port beforehand, in the
 * order in which the dialogs will appear.
 */
#include "events/sites.h"
#include "support/test_game.h"
#include "tutorial/tutorial_steps.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::TestGame;

// City 4 at (5, 5) with 2 soldiers and 1 archer; lord 2 stands in it, having come from (5, 6).
struct VisitFixture : ::testing::Test {
    TestGame t;
    // The references below point into t, so t has to stay declared first: members are initialised
    // in declaration order.
    World& w = t.game.world;
    Record& city = w.sites[4];
    Record& visitor = w.lords[2];
    Record& army2 = w.armies[2];

    VisitFixture() {
        w.unitStats[1][kUnitHitPoints] = 10;
        w.unitStats[2][kUnitHitPoints] = 20;
        w.unitStats[3][kUnitHitPoints] = 8;
        w.unitStats[4][kUnitHitPoints] = 30;
        city[site::kActive] = 1;
        city[site::kKind] = kCityKind;
        city[site::kX] = 5;
        city[site::kY] = 5;
        city[site::kFirstGarrison] = 2;
        city[site::kFirstGarrison + 2] = 1;
        city[site::kStoredTaxes] = 200;
        w.currentLord = 2;
        visitor[lord::kInPlay] = 1;
        visitor[lord::kController] = lord::kComputer;
        visitor[lord::kComputerStrategy] = 10;
        visitor[lord::kCastleX] = 9;
        visitor[lord::kCastleY] = 9;
        army2[army::kX] = 5;
        army2[army::kY] = 5;
        army2[army::kPreviousX] = 5;
        army2[army::kPreviousY] = 6;
    }
};

// Equal strength counts as too weak. The strategy is set to 20 because the fixture's 10 steps back
// whatever the strength, and the comparison would go untested.
TEST_F(VisitFixture, ComputerAsStrongAsTheGarrisonStepsBack) {
    visitor[lord::kComputerStrategy] = 20;
    army2[army::kSoldiers] = 2;
    army2[army::kArchers] = 1;  // 28 against 28
    EnterSiteField(t.game);
    EXPECT_EQ(army2[army::kY], 6);
    EXPECT_EQ(city[site::kOwner], 0);
    EXPECT_EQ(w.enemySide.eventSite, 0);
}

TEST_F(VisitFixture, CautiousComputerNeverAttacks) {
    for (int32_t strategy : {10, 45}) {
        visitor[lord::kComputerStrategy] = strategy;
        // The first pass leaves the army on (5, 6), so it has to be put back into the city for the
        // second.
        army2[army::kY] = 5;
        army2[army::kKnights] = 50;
        EnterSiteField(t.game);
        EXPECT_EQ(army2[army::kY], 6) << strategy;
    }
}

// The 9 soldiers alone have 9 * 10 = 90 hit points against the garrison's 28. The battle is fought
// to its end inside EnterSiteField, with army 0 and lord 0 as the neutral side, so the city's own
// record keeps its 2 and 1.
TEST_F(VisitFixture, StrongerComputerFightsTheGarrisonWhichStaysWhole) {
    visitor[lord::kComputerStrategy] = 40;
    visitor[lord::kHeroLevel] = 3;
    army2[army::kSoldiers] = 9;
    army2[army::kKnights] = 2;
    EnterSiteField(t.game);
    EXPECT_EQ(w.playerSide.army, 2);
    EXPECT_EQ(w.playerSide.bonus, 10);
    EXPECT_EQ(w.enemySide.army, 0);
    EXPECT_EQ(w.enemySide.eventSite, 4);
    EXPECT_EQ(w.enemySide.neutralPicture, 1);
    EXPECT_EQ(w.enemySide.castleBonus, 0);
    EXPECT_EQ(w.armies[0][army::kX], -1);
    EXPECT_EQ(w.lords[0][lord::kCastleX], 0);
    EXPECT_EQ(city[site::kFirstGarrison], 2);
    EXPECT_EQ(city[site::kFirstGarrison + 2], 1);
    // Whatever the battle's outcome, it is followed through.
    const bool survived =
        army2[army::kSoldiers] + army2[army::kKnights] + army2[army::kArchers] + army2[army::kCatapults] > 0;
    if (survived) {
        EXPECT_EQ(city[site::kOwner], 2);
        EXPECT_EQ(city[site::kCityLevel], 1);
        EXPECT_EQ(visitor[lord::kHonor], 2);
    } else {
        // A beaten army is back at its castle, which the fixture puts at (9, 9) to tell it from
        // the city.
        EXPECT_EQ(army2[army::kX], 9);
        EXPECT_EQ(city[site::kOwner], 0);
    }
}

// One soldier is worth 10 against 28 and the strategy is the cautious one, yet the army stays:
// ownership decides here, not strength.
TEST_F(VisitFixture, ComputerCollectsTaxesInItsOwnCityAndStays) {
    city[site::kOwner] = 2;
    army2[army::kSoldiers] = 1;
    EnterSiteField(t.game);
    EXPECT_EQ(visitor[lord::kGold], 200);
    EXPECT_EQ(city[site::kStoredTaxes], 0);
    EXPECT_EQ(army2[army::kY], 5);
}

TEST_F(VisitFixture, HumanSeesTheCityOnceForEachOwnershipThatHolds) {
    visitor[lord::kController] = lord::kHuman;
    t.game.tutorial.running = true;
    t.game.tutorial.step = kTutorialTownStep;
    int opened = 0;
    t.port.onModal[Screen::City] = [&] {
        // The change of owner inside the callback is what makes the same visit open the screen
        // again. It is made on the first opening only.
        if (++opened == 1) city[site::kOwner] = 2;  // taken while its screen was open
    };
    EnterSiteField(t.game);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(t.game.tutorial.step, kTutorialConquerStep);
    int castleSounds = 0;
    for (const auto& a : t.port.audio) castleSounds += a == "effect castle.wav";
    EXPECT_EQ(castleSounds, 2);

    opened = 0;
    t.port.onModal[Screen::City] = [&] { ++opened; };
    city[site::kOwner] = 3;
    EnterSiteField(t.game);
    EXPECT_EQ(opened, 1);
}

// Pillaging costs 10 honor, so with 9 the Notice leads back to the same Choice. Accepting then
// gives 9 + 2 = 11.
TEST_F(VisitFixture, PillagingWithTooLittleHonorOffersTheChoiceAgain) {
    visitor[lord::kController] = lord::kHuman;
    visitor[lord::kHonor] = 9;
    t.port.Expect(Dialog::Choice, 2);
    t.port.Expect(Dialog::Notice);
    t.port.Expect(Dialog::Choice, 1);
    CityConquered(t.game, 4);
    EXPECT_TRUE(t.port.ScriptDone());
    EXPECT_EQ(t.port.dialogs[0].buttons, (std::vector<std::string>{kAcceptSurrender, kPillageTown}));
    EXPECT_EQ(t.port.dialogs[1].text, kNotEnoughHonorToPillage);
    EXPECT_EQ(visitor[lord::kHonor], 11);
    EXPECT_EQ(city[site::kOwner], 2);
    EXPECT_EQ(city[site::kCityLevel], 1);
    EXPECT_EQ(city[site::kFirstGarrison], 6);
    EXPECT_EQ(city[site::kFirstGarrison + 2], 3);
    EXPECT_EQ(t.port.modalScreens.back(), Screen::City);
}

TEST_F(VisitFixture, PillageBurnsTheCityForGold) {
    visitor[lord::kController] = lord::kHuman;
    visitor[lord::kHonor] = 10;
    t.port.Expect(Dialog::Choice, 2);
    t.port.Expect(Dialog::PictureMessage);
    CityConquered(t.game, 4);
    EXPECT_EQ(visitor[lord::kHonor], 0);
    // The loot is random, so only its range is checked. The lord starts without gold, so his purse
    // is the amount the message must name.
    EXPECT_GE(visitor[lord::kGold], 4000);
    EXPECT_LE(visitor[lord::kGold], 10999);
    EXPECT_EQ(city, Record{});
    EXPECT_EQ(t.port.dialogs[1].text, "You pillage and burn the town. You find " +
                                          std::to_string(visitor[lord::kGold]) + " gold in valuables.");
    EXPECT_EQ(SiteAt(w, 5, 5), 0);
}

TEST_F(VisitFixture, AcceptingTheSurrenderShowsTheNewHonorWithTheCity) {
    visitor[lord::kController] = lord::kHuman;
    visitor[lord::kHonor] = 20;
    int32_t honorShown = -1;
    // The panel is read while the city screen is open, since a check after the call could miss a
    // stale value. The initial -1 exposes a screen that never opened.
    t.port.onModal[Screen::City] = [&] { honorShown = t.game.map.status.resources[lord::kHonor - 1]; };
    t.port.Expect(Dialog::Choice, 1);
    CityConquered(t.game, 4);
    EXPECT_EQ(visitor[lord::kHonor], 22);
    EXPECT_EQ(honorShown, 22);
}

TEST_F(VisitFixture, SiteBattleSetsTheNeutralArmyUp) {
    // Soldiers left in army 0 have to be cleared, or they would fight beside the 12 troops of this
    // battle.
    w.armies[0][army::kSoldiers] = 5;
    t.port.Expect(Dialog::PictureMessage);  // the battle begins
    StartSiteBattle(t.game, 4, 2, 12, 5, 1);
    const Record& a0 = w.armies[0];
    EXPECT_EQ(a0[army::kSoldiers], 0);
    EXPECT_EQ(a0[army::kOtherTroops], 12);
    EXPECT_EQ(a0[army::kOtherUnitType], 5);
    EXPECT_EQ(a0[army::kOtherUnitClass], 1);
    EXPECT_EQ(a0[army::kX], -1);
    EXPECT_EQ(w.enemySide.neutralPicture, 2);
    EXPECT_EQ(w.enemySide.eventSite, 4);
    EXPECT_TRUE(BattleRunning(t.game));
    EXPECT_EQ(army2[army::kMovesLeft], 0);
}

}  // namespace
}  // namespace varnholt
