#pragma once
// The floor generator as first written: a whole-grid scan per growth step and per acceptance check,
// every draw a virtual call into std::mt19937. Kept here only so the benchmark measures the game's
// generator against it in the same run.

#include <array>
#include <cstdlib>
#include <random>

#include "dungeon/floor_generation.h"
#include "world/properties.h"

namespace varnholt::bench::plain {

// The game's generator as it was: the same sequence as SeededRandom, on std::mt19937.
class PlainSeededRandom final : public RandomSource {
public:
    explicit PlainSeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override;
    void Seed(uint32_t seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

// Out of line, as it was, so the draws stay virtual calls.
[[gnu::noinline]] inline int32_t PlainSeededRandom::Random(int32_t n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int32_t> draw(0, n - 1);
    return draw(engine_);
}

enum Direction { kWest, kEast, kNorth, kSouth };
constexpr std::array<int, 4> kDx{-1, 1, 0, 0};
constexpr std::array<int, 4> kDy{0, 0, -1, 1};

// The working grid of one attempt: 0 empty, k > 0 stamped at growth step k - 1. Cells outside
// count as empty.
struct Grid {
    std::array<std::array<int, kRoomRows + 2>, kRoomColumns + 2> cells{};
    int occupied = 0;

    static bool Inside(int x, int y) { return x >= 1 && x <= kRoomColumns && y >= 1 && y <= kRoomRows; }
    int at(int x, int y) const {
        return Inside(x, y) ? cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : 0;
    }
    void set(int x, int y, int value) {
        int& cell = cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (cell == 0 && value > 0) ++occupied;
        cell = value;
    }
    int Neighbours(int x, int y) const {
        int n = 0;
        for (std::size_t d = 0; d < 4; ++d) n += at(x + kDx[d], y + kDy[d]) > 0 ? 1 : 0;
        return n;
    }
};

// What one call keeps from attempt to attempt.
struct Growth {
    Grid grid;
    int endX = 0, endY = 0;
    // Directions by rank 1..4. Until the first draw of a call the order is north, east, south,
    // west: the clockwise order, our fixed choice.
    std::array<Direction, 4> order{kNorth, kEast, kSouth, kWest};
};

inline int PlacementChance(int neighbours) { return neighbours == 0 ? 3000 : neighbours == 1 ? 500 : 50; }
inline int LenientPlacementChance(int neighbours) { return neighbours <= 1 ? 3000 : neighbours == 2 ? 500 : 50; }

inline void Expand(Game& game, Growth& g, int x, int y, int step) {
    int chance = PlacementChance(g.grid.Neighbours(x, y));
    if (1 + game.Random(100) > 50) {
        // Only a new order for the cells after this one; this cell rests.
        const bool westFirst = 1 + game.Random(100) > 50;
        const bool northFirst = 1 + game.Random(100) > 50;
        g.order = {westFirst ? kWest : kEast, westFirst ? kEast : kWest, northFirst ? kNorth : kSouth,
                   northFirst ? kSouth : kNorth};
        return;
    }
    if (1 + game.Random(100) > 50) {
        const bool northFirst = 1 + game.Random(100) > 50;
        const bool westFirst = 1 + game.Random(100) > 50;
        g.order = {northFirst ? kNorth : kSouth, northFirst ? kSouth : kNorth, westFirst ? kWest : kEast,
                   westFirst ? kEast : kWest};
    }
    for (Direction d : g.order) {
        const int tx = x + kDx[d];
        const int ty = y + kDy[d];
        if (1 + game.Random(5000) < chance && Grid::Inside(tx, ty)) {
            g.grid.set(tx, ty, step + 1);
            g.endX = tx;
            g.endY = ty;
        }
        chance = LenientPlacementChance(g.grid.Neighbours(x, y));
    }
}

inline bool Accepted(const Growth& g, int startX, int startY) {
    if (g.endX == 0 && g.endY == 0) return false;
    if (std::abs(startX - g.endX) + std::abs(startY - g.endY) <= 4) return false;
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            if (g.grid.at(x, y) > 0 && g.grid.Neighbours(x, y) == 4) return false;
    return g.grid.occupied > 12;
}

// The doors and room types of a grown grid, as the game builds them.
inline void BuildRoomsOf(Game& game, const Grid& grid) {
    World& w = game.world;
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y) {
            if (grid.at(x, y) <= 0) continue;
            Record& r = w.room(x, y);
            r[room::kExists] = 1;
            r[room::kType] = RandomRoomType(game);
            if (grid.at(x, y - 1) > 0) r[room::kDoorNorth] = w.room(x, y - 1)[room::kDoorSouth] = 1;
            if (grid.at(x + 1, y) > 0) r[room::kDoorEast] = w.room(x + 1, y)[room::kDoorWest] = 1;
            if (grid.at(x, y + 1) > 0) r[room::kDoorSouth] = w.room(x, y + 1)[room::kDoorNorth] = 1;
            if (grid.at(x - 1, y) > 0) r[room::kDoorWest] = w.room(x - 1, y)[room::kDoorEast] = 1;
            if (r[room::kDoorEast] == 0 && r[room::kDoorWest] == 0) r[room::kType] = 2;
            if (r[room::kDoorNorth] == 0 && r[room::kDoorSouth] == 0) r[room::kType] = 3;
        }
}

inline int PlainGenerateFloor(Game& game) {
    World& w = game.world;
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                w.room(x, y)[static_cast<std::size_t>(p)] = 0;

    const int startX = 2 + game.Random(5);
    const int startY = 2 + game.Random(3);
    Growth g;
    int attempt = 1;
    for (;; ++attempt) {
        if (attempt > kFloorAttempts) return kFloorAttempts;
        g.grid = Grid{};
        g.grid.set(startX, startY, 1);
        for (int step = 1; step <= kGrowthSteps; ++step) {
            bool grown = false;
            for (int x = 1; x <= kRoomColumns; ++x)
                for (int y = 1; y <= kRoomRows; ++y)
                    if (g.grid.at(x, y) == step) {
                        Expand(game, g, x, y, step);
                        grown = true;
                    }
            // Only a cell of this step stamps cells of the next, so a step without one ends the
            // growth just as the remaining empty steps would.
            if (g.grid.occupied > 17 || !grown) break;
        }
        if (Accepted(g, startX, startY)) break;
    }

    BuildRoomsOf(game, g.grid);
    Record& start = w.room(startX, startY);
    start[room::kType] = 6;
    start[room::kStairs] = 2;
    Record& end = w.room(g.endX, g.endY);
    end[room::kType] = 8;
    end[room::kEvent] = 1;
    w.floorReady = true;
    return attempt;
}

}  // namespace varnholt::bench::plain
