#include "dungeon/floor_generation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "world/properties.h"

namespace varnholt {
namespace {

enum Direction { kWest, kEast, kNorth, kSouth };
constexpr std::array<int, 4> kDx{-1, 1, 0, 0};
constexpr std::array<int, 4> kDy{0, 0, -1, 1};

// The working grid of one attempt: 0 empty, k > 0 stamped at growth step k - 1, with a ring of
// never-stamped cells around it so neighbours need no bounds checks. The occupied cells are also
// bits of a mask, numbered column by column (x * 7 + y), so bit order is the order the growth
// visits cells in and a shift by 1 or 7 reaches a neighbour.
struct Grid {
    static constexpr int kHeight = kRoomRows + 2;
    std::array<uint8_t, (kRoomColumns + 2) * kHeight> cells{};
    uint64_t occupiedMask = 0;
    int occupied = 0;

    static constexpr int Index(int x, int y) { return x * kHeight + y; }
    static bool Inside(int x, int y) { return x >= 1 && x <= kRoomColumns && y >= 1 && y <= kRoomRows; }
    // x 0..kRoomColumns + 1, y 0..kRoomRows + 1: the grid and its ring.
    int at(int x, int y) const { return cells[static_cast<std::size_t>(Index(x, y))]; }
    void set(int x, int y, int value) {
        const int i = Index(x, y);
        uint8_t& cell = cells[static_cast<std::size_t>(i)];
        if (cell == 0) {
            ++occupied;
            occupiedMask |= uint64_t{1} << i;
        }
        cell = static_cast<uint8_t>(value);
    }
    int Neighbours(int x, int y) const {
        const int i = Index(x, y);
        const auto occupiedAt = [this](int j) { return cells[static_cast<std::size_t>(j)] != 0 ? 1 : 0; };
        return occupiedAt(i - kHeight) + occupiedAt(i + kHeight) + occupiedAt(i - 1) + occupiedAt(i + 1);
    }
    // Empties the grid again; most attempts stamp only a few cells.
    void Clear() {
        for (uint64_t left = occupiedMask; left != 0; left &= left - 1)
            cells[static_cast<std::size_t>(std::countr_zero(left))] = 0;
        occupiedMask = 0;
        occupied = 0;
    }
    // A room with all four neighbours occupied: a crossroads of four doors.
    bool HasCrossroads() const {
        const uint64_t m = occupiedMask;
        return (m & (m >> 1) & (m << 1) & (m >> kHeight) & (m << kHeight)) != 0;
    }
};

// What one call keeps from attempt to attempt.
struct Growth {
    Grid grid;
    int endX = 0, endY = 0;
    // Directions by rank 1..4. Until the first draw of a call the order is north, east, south,
    // west: the clockwise order, our fixed choice.
    std::array<Direction, 4> order{kNorth, kEast, kSouth, kWest};
    // The cells stamped during the current step: the ones the next step expands.
    uint64_t stampedMask = 0;
};

int PlacementChance(int neighbours) { return neighbours == 0 ? 3000 : neighbours == 1 ? 500 : 50; }
int LenientPlacementChance(int neighbours) { return neighbours <= 1 ? 3000 : neighbours == 2 ? 500 : 50; }

template <typename Draw>
void Expand(Draw& draw, Growth& g, int x, int y, int step) {
    int chance = PlacementChance(g.grid.Neighbours(x, y));
    if (1 + draw(100) > 50) {
        // Only a new order for the cells after this one; this cell rests.
        const bool westFirst = 1 + draw(100) > 50;
        const bool northFirst = 1 + draw(100) > 50;
        g.order = {westFirst ? kWest : kEast, westFirst ? kEast : kWest, northFirst ? kNorth : kSouth,
                   northFirst ? kSouth : kNorth};
        return;
    }
    if (1 + draw(100) > 50) {
        const bool northFirst = 1 + draw(100) > 50;
        const bool westFirst = 1 + draw(100) > 50;
        g.order = {northFirst ? kNorth : kSouth, northFirst ? kSouth : kNorth, westFirst ? kWest : kEast,
                   westFirst ? kEast : kWest};
    }
    for (Direction d : g.order) {
        const int tx = x + kDx[d];
        const int ty = y + kDy[d];
        if (1 + draw(5000) < chance && Grid::Inside(tx, ty)) {
            g.grid.set(tx, ty, step + 1);
            g.stampedMask |= uint64_t{1} << Grid::Index(tx, ty);
            g.endX = tx;
            g.endY = ty;
        }
        chance = LenientPlacementChance(g.grid.Neighbours(x, y));
    }
}

// One attempt's growth from the start cell: each step expands, in column order, the cells stamped
// in the step before. A cell stamped at step k lies an odd or even number of moves from the start
// as k is, so no two cells of one step are neighbours and none is restamped before its turn.
template <typename Draw>
void Grow(Draw& draw, Growth& g, int startX, int startY) {
    g.grid.Clear();
    g.grid.set(startX, startY, 1);
    uint64_t toExpand = uint64_t{1} << Grid::Index(startX, startY);
    for (int step = 1; step <= kGrowthSteps && toExpand != 0; ++step) {
        g.stampedMask = 0;
        for (uint64_t left = toExpand; left != 0; left &= left - 1) {
            const int i = std::countr_zero(left);
            Expand(draw, g, i / Grid::kHeight, i % Grid::kHeight, step);
        }
        // Only a cell of this step stamps cells of the next, so a step without one ends the
        // growth just as the remaining empty steps would.
        if (g.grid.occupied > 17) break;
        toExpand = g.stampedMask;
    }
}

bool Accepted(const Growth& g, int startX, int startY) {
    if (g.endX == 0 && g.endY == 0) return false;
    if (std::abs(startX - g.endX) + std::abs(startY - g.endY) <= 4) return false;
    return !g.grid.HasCrossroads() && g.grid.occupied > 12;
}

void BuildRooms(Game& game, const Grid& grid) {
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

}  // namespace

int32_t RandomRoomType(Game& game) {
    const int32_t r = game.Random(140);
    if (r <= 20) return 1;
    if (r <= 40) return 4;
    if (r <= 60) return 5;
    if (r <= 80) return 8;
    if (r <= 100) return 9;
    if (r <= 120) return 10;
    return 11;
}

namespace {

// Grows floors until one is accepted, drawing the growth's numbers through draw; the room types
// are drawn through the game as everywhere else.
template <typename Draw>
int GenerateWith(Game& game, Draw draw) {
    World& w = game.world;
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                w.room(x, y)[static_cast<std::size_t>(p)] = 0;

    const int startX = 2 + draw(5);
    const int startY = 2 + draw(3);
    Growth g;
    int attempt = 1;
    for (;; ++attempt) {
        if (attempt > kFloorAttempts) return kFloorAttempts;
        Grow(draw, g, startX, startY);
        if (Accepted(g, startX, startY)) break;
    }

    BuildRooms(game, g.grid);
    Record& start = w.room(startX, startY);
    start[room::kType] = 6;
    start[room::kStairs] = 2;
    Record& end = w.room(g.endX, g.endY);
    end[room::kType] = 8;
    end[room::kEvent] = 1;
    w.floorReady = true;
    return attempt;
}

}  // namespace

int GenerateFloor(Game& game) {
    // Most of the time goes into the draws: the game's own generator is drawn from directly.
    if (auto* seeded = dynamic_cast<SeededRandom*>(&game.random()))
        return GenerateWith(game, [seeded](int32_t n) { return seeded->Draw(n); });
    return GenerateWith(game, [&game](int32_t n) { return game.Random(n); });
}

}  // namespace varnholt
