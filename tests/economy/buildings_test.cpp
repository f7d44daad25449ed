/*
 * Checks that a lord either pays for a castle building and gets it, or is refused and keeps what
 * he has, along two separate paths. The player's path returns true or false and answers with a
 * dialog, while the computer's path opens none and leaves its outcome in the lord's goal property.
 * Apart from the price table, the tests write gold, honor and resources straight into a lord's
 * record, make the call and read the same record back.
 */
#include "economy/buildings.h"
#include "support/test_game.h"
#include "world/properties.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::TestGame;

constexpr int kLord = 1;

// Gold and honor are set but resources are added, so two slots naming the same resource would sum
// up. The record must start without resources, or the lord holds more than the exact cost.
void GiveExactly(Record& l, const BuildingInfo& b) {
    l[lord::kGold] = b.gold;
    l[lord::kHonor] = b.honor;
    for (const ResourceSlot& slot : b.costSlots) l[lord::ResourceProperty(slot.resource)] += slot.amount;
}

TEST(Buildings, PlayerWithExactlyTheCostBuildsEveryBuildingAndIsLeftWithZeros) {
    for (int n = 1; n <= kBuildingCount; ++n) {
        SCOPED_TRACE(n);
        TestGame t;
        World& w = t.game.world;
        w.currentLord = kLord;
        w.lords[kLord][lord::kController] = lord::kHuman;
        w.lords[kLord][lord::kCastleRange] = 4;
        GiveExactly(w.lords[kLord], *PlayerBuilding(n));
        t.port.Expect(Dialog::PictureMessage);
        t.game.general.sound = true;

        EXPECT_TRUE(BuildForPlayer(t.game, n));

        // The lord held exactly the price, so a cost that was not taken shows up here as a value
        // above zero.
        for (int p = lord::kGold; p <= lord::kGems; ++p) EXPECT_EQ(w.lords[kLord][p], 0) << "property " << p;
        EXPECT_EQ(w.lords[kLord][lord::kFirstBuilding + n - 1], 1);
        // Building 3, the Keep, raises the castle range to 99; the other buildings must leave the
        // 4 set above alone.
        EXPECT_EQ(w.lords[kLord][lord::kCastleRange], n == 3 ? 99 : 4);
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_EQ(t.port.dialogs[0].title, "Building...");
        EXPECT_EQ(t.port.dialogs[0].text, PlayerBuilding(n)->builtMessage);
        EXPECT_EQ(t.port.dialogs[0].picture, kBuildingPicture);
        EXPECT_EQ(t.port.dialogs[0].emblem, PlayerBuilding(n)->emblem);  // the plate marked with the building
        EXPECT_EQ(t.port.audio.back(), "effect build.wav");
    }
}

TEST(Buildings, PlayerShortOfAnyCostIsRefusedAndKeepsEverything) {
    struct Case {
        const char* name;
        int building;
        int shortProperty;
    };
    for (const Case& c : {Case{"honor for the guildhouse", 9, lord::kHonor}, Case{"gold", 1, lord::kGold},
                          Case{"wood for the workshop", 8, lord::kWood}, Case{"stone for walls", 2, lord::kStone}}) {
        SCOPED_TRACE(c.name);
        TestGame t;
        Record& l = t.game.world.lords[kLord];
        GiveExactly(l, *PlayerBuilding(c.building));
        // One unit short is enough for a refusal: the guildhouse asks for 10 honor and this case
        // leaves 9.
        l[c.shortProperty] -= 1;
        // This is a copy, not a reference, so the comparison after the call would reveal even a
        // partial payment.
        const Record before = l;
        t.port.Expect(Dialog::Notice);

        EXPECT_FALSE(BuildForPlayer(t.game, c.building));

        EXPECT_EQ(t.port.dialogs[0].text, kNotEnoughToBuild);
        EXPECT_EQ(l, before);
    }
}

// The price fields run gold, honor, wood, iron, stone, gems. Numbers outside 1 to 9 give an empty
// price instead of failing.
TEST(Buildings, ComputerCostsDifferOnlyInTheWorkshopsWood) {
    EXPECT_EQ(BuildingCost(8), (BuildingPrice{8000, 2, 0, 4, 0, 8}));
    EXPECT_EQ(BuildingCost(1), (BuildingPrice{1000, 1, 2, 2, 0, 0}));
    EXPECT_EQ(BuildingCost(2), (BuildingPrice{1000, 1, 2, 0, 6, 0}));
    EXPECT_EQ(BuildingCost(4), (BuildingPrice{2000, 1, 4, 4, 0, 0}));
    EXPECT_EQ(BuildingCost(5), (BuildingPrice{2000, 1, 2, 0, 2, 2}));
    EXPECT_EQ(BuildingCost(6), (BuildingPrice{4000, 2, 8, 4, 2, 0}));
    EXPECT_EQ(BuildingCost(7), (BuildingPrice{6000, 1, 4, 0, 4, 2}));
    EXPECT_EQ(BuildingCost(3), (BuildingPrice{2500, 2, 6, 0, 6, 2}));
    EXPECT_EQ(BuildingCost(9), (BuildingPrice{4000, 10, 4, 0, 2, 2}));
    EXPECT_EQ(BuildingCost(0), BuildingPrice{});
    EXPECT_EQ(BuildingCost(10), BuildingPrice{});
    EXPECT_EQ(BuildingCost(-3), BuildingPrice{});
}

TEST(Buildings, ComputerBuildsWorkshopWithoutWoodAndClearsItsGoal) {
    TestGame t;
    Record& l = t.game.world.lords[2];
    l[lord::kGold] = 8000;
    l[lord::kHonor] = 2;
    l[lord::kIron] = 4;
    l[lord::kGems] = 8;
    // The lord holds exactly the computer's price and no wood. The goal reads 0 after a success,
    // where a refused request would leave 8 in it.
    BuildForComputer(t.game, 2, 8);
    EXPECT_EQ(l[lord::kWorkshop], 1);
    EXPECT_EQ(l[lord::kBuildingGoal], 0);
    EXPECT_EQ(l[lord::kGold], 0);
    EXPECT_EQ(l[lord::kGems], 0);
    EXPECT_TRUE(t.port.dialogs.empty());
    EXPECT_TRUE(t.port.audio.empty());
}

TEST(Buildings, ComputerRequestsThatCannotBeBuiltOnlyRecordTheGoal) {
    TestGame t;
    Record& l = t.game.world.lords[3];
    l[lord::kGold] = 100000;
    l[lord::kHonor] = 1;  // the Keep needs 2
    for (int p = lord::kWood; p <= lord::kGems; ++p) l[p] = 50;
    l[lord::kCastleRange] = 4;
    const Record before = l;

    BuildForComputer(t.game, 3, 3);
    EXPECT_EQ(l[lord::kBuildingGoal], 3);
    EXPECT_EQ(l[lord::kKeep], 0);
    EXPECT_EQ(l[lord::kGold], before[lord::kGold]);

    // Numbers that name no building are still stored as the goal, but cost nothing.
    for (int n : {0, 10}) {
        BuildForComputer(t.game, 3, n);
        EXPECT_EQ(l[lord::kBuildingGoal], n);
        EXPECT_EQ(l[lord::kGold], before[lord::kGold]);
    }

    l[lord::kHonor] = 5;
    BuildForComputer(t.game, 3, 3);
    EXPECT_EQ(l[lord::kKeep], 1);
    EXPECT_EQ(l[lord::kCastleRange], 99);
    // Taken after the first purchase, at 100000 - 2500 = 97500, so paying for the Keep twice would
    // show.
    const int32_t goldAfter = l[lord::kGold];
    BuildForComputer(t.game, 3, 3);  // already built: ignored, only the goal is kept
    EXPECT_EQ(l[lord::kGold], goldAfter);
    EXPECT_EQ(l[lord::kBuildingGoal], 3);
}

}  // namespace
}  // namespace varnholt
