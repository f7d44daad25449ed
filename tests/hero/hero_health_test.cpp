#include "hero/hero_health.h"

#include <gtest/gtest.h>

#include "dungeon/dungeon_fixture.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(RecomputeHeroHealth, ItemsCountRelativeToTheHeroLevelAndNeverHeal) {
    TestGame t;
    World& w = t.game.world;
    testing::FreshHero(w, 1, 1);
    testing::FreshHero(w, 2, 3);
    testing::FreshHero(w, 3, 1);
    w.hero(3)[hero::kAlive] = 0;  // a cleared game's record keeps its values
    w.hero(3)[hero::kHealthBonus] = 99;
    testing::AddItem(w, 7, 1);
    w.items[7][item::kHealthQuality] = 1;
    for (int l : {1, 2, 3}) testing::GiveItem(w, l, 2, 7);
    w.hero(1)[hero::kHealth] = 3;
    w.hero(2)[hero::kHealth] = 60;
    RecomputeHeroHealth(t.game);
    EXPECT_EQ(w.hero(1)[hero::kHealthBonus], 5);   // 1 - 1 + 1
    EXPECT_EQ(w.hero(1)[hero::kHealth], 3);        // never healed
    EXPECT_EQ(w.hero(2)[hero::kHealthBonus], 0);   // 1 - 3 + 1 counts as nothing
    EXPECT_EQ(w.hero(2)[hero::kHealth], 35);       // cut to the maximum
    EXPECT_EQ(w.hero(3)[hero::kHealthBonus], 99);

    // Taking the item away lowers the maximum and cuts a full hero down.
    w.hero(1)[hero::kHealth] = 30;
    w.backpacks[1][backpack::kFirstSlotRecord + 2] = {};
    RecomputeHeroHealth(t.game);
    EXPECT_EQ(w.hero(1)[hero::kHealth], 25);
}

}  // namespace
}  // namespace varnholt
