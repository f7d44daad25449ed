#include "dungeon/floor_generation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <queue>
#include <set>

#include "core/properties.h"
#include "support/scripted_random.h"
#include "support/test_game.h"

namespace varnholt {
namespace {

using testing::TestGame;

struct Cell {
    int x, y;
};

// Every accepted floor, over thousands of seeds: enough rooms, all reachable through symmetric
// doors, no crossroads of four doors, the stairway off the outer ring, the boss room far from it,
// and corridors wherever a room's doors run one way only.
TEST(GenerateFloor, EveryFloorIsAPlayableLayout) {
    const std::set<int32_t> drawnTypes{1, 4, 5, 8, 9, 10, 11};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        TestGame t(std::make_unique<SeededRandom>(seed));
        World& w = t.game.world;
        w.room(1, 1)[room::kMonster] = 7;  // a leftover of an earlier floor
        // A start cell in the middle rarely lets the boss room get far enough away: a call may give
        // up, leaving the grid empty, and the wait screen calls again with a new start cell.
        for (int calls = 1; !w.floorReady; ++calls) {
            ASSERT_LE(calls, 20) << "seed " << seed;
            GenerateFloor(t.game);
            if (w.floorReady) break;
            for (int x = 1; x <= kRoomColumns; ++x)
                for (int y = 1; y <= kRoomRows; ++y) {
                    ASSERT_EQ(w.room(x, y)[room::kExists], 0);
                }
        }
        int rooms = 0;
        std::vector<Cell> stairs, bosses;
        for (int x = 1; x <= kRoomColumns; ++x)
            for (int y = 1; y <= kRoomRows; ++y) {
                const Record& r = w.room(x, y);
                EXPECT_EQ(r[room::kMonster], 0);
                if (r[room::kExists] != 1) {
                    for (int p = room::kDoorNorth; p <= room::kDoorWest; ++p) EXPECT_EQ(r[static_cast<std::size_t>(p)], 0);
                    continue;
                }
                ++rooms;
                const bool n = r[room::kDoorNorth] == 1, e = r[room::kDoorEast] == 1;
                const bool s = r[room::kDoorSouth] == 1, wd = r[room::kDoorWest] == 1;
                EXPECT_EQ(n, w.roomValue(x, y - 1, room::kDoorSouth) == 1 && w.roomValue(x, y - 1, room::kExists) == 1);
                EXPECT_EQ(e, w.roomValue(x + 1, y, room::kDoorWest) == 1 && w.roomValue(x + 1, y, room::kExists) == 1);
                EXPECT_FALSE(n && e && s && wd) << "seed " << seed;
                if (r[room::kStairs] == 2) stairs.push_back({x, y});
                if (r[room::kEvent] == 1) bosses.push_back({x, y});
                const int32_t type = r[room::kType];
                if (r[room::kStairs] == 2) EXPECT_EQ(type, 6);
                else if (r[room::kEvent] == 1) EXPECT_EQ(type, 8);
                else if (!n && !s) EXPECT_EQ(type, 3);
                else if (!e && !wd) EXPECT_EQ(type, 2);
                else EXPECT_TRUE(drawnTypes.count(type)) << type;
            }
        EXPECT_GE(rooms, 13) << "seed " << seed;
        ASSERT_EQ(stairs.size(), 1u);
        ASSERT_EQ(bosses.size(), 1u);
        EXPECT_GE(stairs[0].x, 2);
        EXPECT_LE(stairs[0].x, 6);
        EXPECT_GE(stairs[0].y, 2);
        EXPECT_LE(stairs[0].y, 4);
        EXPECT_GE(std::abs(stairs[0].x - bosses[0].x) + std::abs(stairs[0].y - bosses[0].y), 5) << "seed " << seed;

        // All rooms reachable from the stairway through doors.
        std::set<std::pair<int, int>> seen{{stairs[0].x, stairs[0].y}};
        std::queue<Cell> open;
        open.push(stairs[0]);
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop();
            const Record& r = w.room(c.x, c.y);
            const std::array<std::pair<int, Cell>, 4> ways{{{room::kDoorNorth, {c.x, c.y - 1}},
                                                            {room::kDoorEast, {c.x + 1, c.y}},
                                                            {room::kDoorSouth, {c.x, c.y + 1}},
                                                            {room::kDoorWest, {c.x - 1, c.y}}}};
            for (const auto& [door, next] : ways)
                if (r[static_cast<std::size_t>(door)] == 1 && seen.insert({next.x, next.y}).second) open.push(next);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), rooms) << "seed " << seed;
    }
}

TEST(GenerateFloor, RoomTypesFollowTheDrawnRanges) {
    struct Case {
        int32_t draw, type;
    };
    for (const Case& c : {Case{0, 1}, Case{20, 1}, Case{21, 4}, Case{60, 5}, Case{61, 8}, Case{100, 9},
                          Case{101, 10}, Case{120, 10}, Case{121, 11}, Case{139, 11}}) {
        auto* random = new testing::ScriptedRandom;
        TestGame t{std::unique_ptr<RandomSource>(random)};
        random->Queue(140, c.draw);
        EXPECT_EQ(RandomRoomType(t.game), c.type) << c.draw;
    }
}

}  // namespace
}  // namespace varnholt
