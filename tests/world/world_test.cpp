/*
 * Checks the guarantees of World that other code can build on: the size of its tables, how it
 * treats numbers outside them, and what ResetWorld clears. Each test uses a World of its own; the
 * last one fills fields with values unlike the reset state, resets, and compares.
 */
#include "world/world.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/properties.h"

namespace varnholt {
namespace {

// The table sizes fix the savegame layout; a change here would break every stored game.
TEST(World, TablesHaveTheirFixedSizes) {
    World w;
    EXPECT_EQ(w.lords.size(), 6);
    EXPECT_EQ(w.armies.size(), 6);
    EXPECT_EQ(w.fieldColumns.size(), 12u);
    EXPECT_EQ(w.fieldColumns[0].size(), 12);
    EXPECT_EQ(w.sites.size(), 11);
    EXPECT_EQ(w.spawns.size(), 7);
    EXPECT_EQ(w.heroes.size(), 6u);
    EXPECT_EQ(w.heroes[0].size(), 3);
    EXPECT_EQ(w.roomColumns.size(), 9u);
    EXPECT_EQ(w.roomColumns[0].size(), 7);
    EXPECT_EQ(w.monsters.size(), 102);
    EXPECT_EQ(w.monsterTexts.texts.size(), 102u);
    EXPECT_EQ(w.monsterTexts.texts[0].size(), 12u);
    EXPECT_EQ(w.opponents.size(), 3);
    EXPECT_EQ(w.backpacks.size(), 6u);
    EXPECT_EQ(w.backpacks[0].size(), 21);
    // Sizes include index 0, so 502 items means the last usable number is 501; the next test
    // relies on that edge.
    EXPECT_EQ(w.items.size(), 502);
    EXPECT_EQ(w.itemTexts.texts.size(), 502u);
    EXPECT_EQ(w.openList.size(), 49);
    EXPECT_EQ(w.closedList.size(), 49);
    EXPECT_EQ(w.lords[1].size(), 102u);
}

TEST(World, OutsideNumbersReadZeroAndWriteNothing) {
    auto w = std::make_unique<World>();
    // The border fields exist and are unenterable; beyond them nothing is addressed.
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(w->fieldValue(0, i, field::kTerrainClass), 0);
        EXPECT_EQ(w->fieldValue(11, i, field::kTerrainClass), 0);
        EXPECT_EQ(w->fieldValue(i, 0, field::kTerrainClass), 0);
        EXPECT_EQ(w->fieldValue(i, 11, field::kTerrainClass), 0);
    }
    // Three ways to miss: a column too high, a column below zero, and a property number past the
    // end of a record.
    w->setFieldValue(12, 3, field::kTerrainClass, 7);
    w->setFieldValue(-1, 3, field::kTerrainClass, 7);
    w->setFieldValue(3, 3, 102, 7);
    EXPECT_EQ(w->fieldValue(12, 3, field::kTerrainClass), 0);

    w->items.set(501, item::kPresent, 1);
    w->items.set(502, item::kPresent, 1);
    w->items.set(-5, item::kPresent, 1);
    EXPECT_EQ(w->items.get(501, item::kPresent), 1);
    EXPECT_EQ(w->items.get(502, item::kPresent), 0);
    // Every kind of table gives a neutral answer for a number it does not have: 0 for values, an
    // empty text for texts.
    EXPECT_EQ(w->monsters.get(7, 500), 0);
    EXPECT_EQ(w->monsterTexts.get(200, 1), "");
    EXPECT_EQ(w->roomValue(9, 1, room::kExists), 0);
    EXPECT_EQ(w->unitStat(500, kUnitAttack), 0);
}

TEST(World, ResetClearsScenarioStateButKeepsUnstoredIndices) {
    auto w = std::make_unique<World>();
    w->lords[2][lord::kGold] = 500;
    w->lords[2][0] = 9;  // index 0 is never stored; the reset leaves it
    w->field(4, 5)[field::kOwner] = 3;
    w->items[17][item::kPresent] = 1;
    // A far index shows that the reset covers the big reserved table well past its beginning.
    w->reserved.chestSets[69999] = 5;
    w->reserved.texts[3].assign(5, 'x');
    w->currentLord = 3;
    w->heroLord = 4;
    w->gameOver = true;
    w->dungeonActive = 1;
    w->dungeonSteps = 12;

    ResetWorld(*w);

    EXPECT_EQ(w->lords[2][lord::kGold], 0);
    EXPECT_EQ(w->lords[2][0], 9);
    EXPECT_EQ(w->field(4, 5)[field::kOwner], 0);
    EXPECT_EQ(w->items[17][item::kPresent], 0);
    EXPECT_EQ(w->reserved.chestSets[69999], 0);
    EXPECT_EQ(w->reserved.texts[3], "");
    // Both lord numbers go back to 1 and not to 0, which is the index that is never stored.
    EXPECT_EQ(w->currentLord, 1);
    EXPECT_EQ(w->heroLord, 1);
    EXPECT_FALSE(w->gameOver);
    EXPECT_EQ(w->dungeonActive, 0);
    EXPECT_EQ(w->dungeonSteps, 0);
}

}  // namespace
}  // namespace varnholt
