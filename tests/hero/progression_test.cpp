#include "hero/progression.h"

#include <gtest/gtest.h>

#include "dungeon/dungeon_fixture.h"

namespace varnholt {
namespace {

using testing::DungeonWorld;
using testing::TestGame;

TEST(GainExperience, OneLevelPerGainWithAFullHeal) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    Record& h = w.hero(1);
    h[hero::kExperience] = 390;
    h[hero::kHealth] = 3;
    GainExperience(t.game, 1, 500);
    EXPECT_EQ(h[hero::kLevel], 2);
    EXPECT_EQ(h[hero::kExperience], 0);  // the 490 above the threshold are not carried over
    EXPECT_EQ(h[hero::kExperienceNeeded], 600);
    EXPECT_EQ(h[hero::kBaseHealth], 30);
    EXPECT_EQ(h[hero::kHealth], 30);
    EXPECT_EQ(w.lords[1][lord::kHeroLevel], 2);
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::LevelUp});

    // However large the gain, one level per call.
    GainExperience(t.game, 1, 100000);
    EXPECT_EQ(h[hero::kLevel], 3);
    EXPECT_EQ(h[hero::kExperienceNeeded], 800);
}

TEST(GainExperience, TopLevelKeepsCollecting) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    w.hero(1)[hero::kLevel] = 8;
    w.hero(1)[hero::kExperienceNeeded] = 1800;
    GainExperience(t.game, 1, 5000);
    EXPECT_EQ(w.hero(1)[hero::kLevel], 8);
    EXPECT_EQ(w.hero(1)[hero::kExperience], 5000);
    EXPECT_TRUE(t.port.modalScreens.empty());
}

TEST(GainExperience, ComputerHeroRisesWithoutTheScreen) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    w.lords[1][lord::kController] = lord::kComputer;
    GainExperience(t.game, 1, 400);
    EXPECT_EQ(w.hero(1)[hero::kLevel], 2);
    EXPECT_TRUE(t.port.modalScreens.empty());
}

TEST(GainExperience, TheStatusPanelShowsTheNewLevelAtOnce) {
    // The player's hero rises from 2 to 3 in the player's own turn, and in the castle defence duel a
    // computer lord's attack led to (the computer lord is current, the hero lord is the player).
    for (int current : {1, 2}) {
        TestGame t;
        World& w = t.game.world;
        DungeonWorld(w);
        w.lords[2][lord::kInPlay] = 1;
        w.lords[2][lord::kController] = lord::kComputer;
        w.lords[2][lord::kHeroLevel] = 5;
        Record& h = w.hero(1);
        h[hero::kLevel] = 2;
        w.lords[1][lord::kHeroLevel] = 2;
        h[hero::kExperienceNeeded] = 600;
        w.currentLord = current;
        GainExperience(t.game, 1, 600);
        EXPECT_EQ(w.lords[1][lord::kHeroLevel], 3) << current;
        EXPECT_EQ(w.lords[2][lord::kHeroLevel], 5) << "the attacker's level stays its own";
        EXPECT_EQ(t.game.map.status.heroLevel, 3) << current;
        EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::LevelUp}) << current;
    }
}

}  // namespace
}  // namespace varnholt
