#include "dungeon/floor_generation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <set>

#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/properties.h"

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
                    for (int p = room::kDoorNorth; p <= room::kDoorWest; ++p)
                        EXPECT_EQ(r[static_cast<std::size_t>(p)], 0);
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

// A fingerprint of one call: the attempts it made, whether it succeeded, every stored property of
// every room, and the generator's next draw (so the call used up exactly the same draws).
uint32_t FloorFingerprint(uint32_t seed) {
    TestGame t(std::make_unique<SeededRandom>(seed));
    World& w = t.game.world;
    uint32_t hash = 2166136261u;
    const auto mix = [&hash](int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<uint32_t>((value >> (8 * byte)) & 0xff);
            hash *= 16777619u;
        }
    };
    mix(GenerateFloor(t.game));
    mix(w.floorReady ? 1 : 0);
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                mix(w.room(x, y)[static_cast<std::size_t>(p)]);
    mix(t.game.Random(1000000000));
    return hash;
}

// Recorded from the first, plain version of the generator: any faster bookkeeping must grow the
// very same floors from the same draws, giving up on the same seeds after the same draws.
TEST(GenerateFloor, SameFloorsFromTheSameDraws) {
    constexpr std::array<uint32_t, 60> kRecorded{
        0xb85309b2, 0xffe8b3b4, 0xf21366ee, 0x44c9bb7b, 0x9cdc35f9, 0x9b521dfd, 0xdbfa095a, 0x7e60270b, 0x12779655,
        0xc6826911, 0xc1f30f17, 0x8aeab000, 0x1d6f3f54, 0xc1e5d47f, 0xb5fbbb9c, 0x21ce175f, 0x6d8af1b2, 0x91a95dee,
        0x8d72758b, 0x52037178, 0x520a2477, 0xadb87515, 0x1a0c6658, 0x28e25871, 0x5b351094, 0xfafa065d, 0x28ac5c7e,
        0x62769032, 0x1c5fb169, 0xe1119e67, 0xaa663e51, 0xfd399b34, 0xda51bff9, 0x39ace46b, 0xb83dba14, 0x3cde74d5,
        0x70cb62eb, 0xfea50ba1, 0xf3fad298, 0x94e3479d, 0x4db38c4,  0xaae51c8,  0x4613b4ff, 0x77b2f1bb, 0x2de1dd24,
        0x3e54ef74, 0xe7e297dc, 0xc2aaeb7c, 0xe5e1b44d, 0x7b964e63, 0xd0eeecd,  0xa3085ee1, 0x8f500285, 0x15af9e2,
        0x8b68cf44, 0x132de794, 0x74129bed, 0xbbfd22b9, 0x3d458844, 0xece357c9,
    };
    for (uint32_t seed = 1; seed <= kRecorded.size(); ++seed)
        EXPECT_EQ(FloorFingerprint(seed), kRecorded[seed - 1]) << "seed " << seed;
}

TEST(GenerateFloor, RoomTypesFollowTheDrawnRanges) {
    struct Case {
        int32_t draw, type;
    };
    for (const Case& c : {Case{0, 1}, Case{20, 1}, Case{21, 4}, Case{60, 5}, Case{61, 8}, Case{100, 9}, Case{101, 10},
                          Case{120, 10}, Case{121, 11}, Case{139, 11}}) {
        auto* random = new testing::ScriptedRandom;
        TestGame t{std::unique_ptr<RandomSource>(random)};
        random->Queue(140, c.draw);
        EXPECT_EQ(RandomRoomType(t.game), c.type) << c.draw;
    }
}

}  // namespace
}  // namespace varnholt
