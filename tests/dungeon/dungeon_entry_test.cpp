/*
 * Plays one entry into the dungeon from start to finish. EnterDungeon opens the modal wait screen,
 * and the callback registered for it stands in for the clock by feeding ticks to HandleTick while
 * that screen is up. Checks inside the callback cover the wait; those after EnterDungeon returns
 * cover the hero, the army and the start room.
 */
#include "dungeon/dungeon_entry.h"

#include <gtest/gtest.h>

#include "dungeon/wait_screen.h"
#include "dungeon_fixture.h"
#include "program/timers.h"

namespace varnholt {
namespace {

using testing::TestGame;

TEST(EnterDungeon, TheWaitScreenMakesTheFloorAndHandsOverToTheDungeon) {
    TestGame t;
    World& w = t.game.world;
    testing::DungeonWorld(w);
    w.dungeonActive = 0;
    w.inDungeon = false;
    // Leftovers of an earlier run: the steps, the hero's health and the monster in (4, 3) must all
    // be reset by entering.
    w.dungeonSteps = 12;
    w.lords[1][lord::kGold] = 321;
    w.armies[1][army::kMovesLeft] = 3;
    w.hero(1)[hero::kHealth] = -2;  // died in the last run
    w.room(4, 3)[room::kMonster] = 9;
    std::vector<std::string> dots;
    t.port.onModal[Screen::Wait] = [&] {
        EXPECT_TRUE(w.inDungeon);
        EXPECT_EQ(w.room(4, 3)[room::kMonster], 0);
        EXPECT_TRUE(t.port.TimerRunning(TimerId::WaitDots));
        for (int tick = 0; tick < 7; ++tick) {
            HandleTick(t.game, TimerId::WaitDots);
            dots.push_back(WaitDotsText(t.game));
        }
        EXPECT_TRUE(w.floorReady);
        EXPECT_EQ(w.dungeonActive, 0);  // the minimum time has not passed
        // The wait ends once the floor is ready and the minimum time has passed; the next WaitDots
        // tick then hands over to DungeonShow.
        HandleTick(t.game, TimerId::WaitMinimum);
        HandleTick(t.game, TimerId::WaitDots);
        EXPECT_FALSE(t.port.TimerRunning(TimerId::WaitDots));
        EXPECT_TRUE(t.port.TimerRunning(TimerId::DungeonShow));
        HandleTick(t.game, TimerId::DungeonShow);
    };
    EnterDungeon(t.game);
    EXPECT_EQ(dots, (std::vector<std::string>{".", "..", "...", "....", ".....", "......", "."}));
    EXPECT_EQ(t.port.modalScreens, (std::vector<Screen>{Screen::Wait, Screen::Dungeon}));
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::Wait});
    const Record& h = w.hero(1);
    EXPECT_EQ(h[hero::kHealth], 25);
    EXPECT_EQ(h[hero::kRations], 6);
    EXPECT_EQ(h[hero::kDungeonGold], 321);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);
    EXPECT_EQ(w.dungeonActive, 1);
    EXPECT_EQ(w.dungeonSteps, 0);
    const Record& start = w.room(h[hero::kColumn], h[hero::kRow]);
    EXPECT_EQ(start[room::kStairs], 2);
    EXPECT_EQ(start[room::kExplored], 1);
    EXPECT_FALSE(t.game.dungeon.fight.shown);
}

}  // namespace
}  // namespace varnholt
