/*
 * Translates between a grid of characters and the terrain class and tile code of each field.
 * Deriving takes two passes, first the 2 x 2 blocks and then the single fields, where a land tile
 * depends on which of its four sides face water. Guessing goes backwards from tile codes to
 * characters and simplifies the result until it derives without problems. Painting tries the
 * change on a copy and uses the same derivation as its check, so the rules for a valid map stand
 * in one place.
 */
#include "scenario/terrain_grid.h"

#include <algorithm>

namespace varnholt::scenario {
namespace {

constexpr char kWater = '~';
constexpr char kMountain = '^';
// Eight letters with four tiles each fill the codes 600 to 631, right below the mountain tiles at
// 632 to 635.
constexpr char kFirstFeature = 'A';
constexpr char kLastFeature = 'H';

// Sides in the order of the tile codes: north, east, south, west.
constexpr int kDx[4] = {0, 1, 0, -1};
// Rows are counted downward, so north is y - 1. The index into these arrays is also the side
// number that LandTile adds to its codes.
constexpr int kDy[4] = {-1, 0, 1, 0};

constexpr int32_t kWaterTile = 0;
constexpr int32_t kCoast = 100, kMiddle = 200, kCorner = 300, kEnd = 400, kBridge = 500, kFeature = 600;
// Mountain quarters by place: top left (nw), top right (ne), bottom left (sw), bottom right (se).
constexpr int32_t kMountainNw = 633, kMountainNe = 632, kMountainSw = 635, kMountainSe = 634;

bool InGrid(int x, int y) { return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize; }
bool IsFeature(char c) { return c >= kFirstFeature && c <= kLastFeature; }
bool IsLand(char c) { return c == '.' || (c >= '1' && c <= '6'); }
int LandLook(char c) { return c == '.' ? 1 : c - '0'; }

// Expects y inside the grid but accepts a row that is too short: its lacking fields read as '?',
// which is no grid character, so DeriveTerrain reports them.
char At(const TerrainGrid& grid, int x, int y) {
    const std::string& row = grid[static_cast<std::size_t>(y)];
    return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)] : '?';
}

// Fields beyond the edge count as not water, so land at the rim gets no coast there. The range
// check has to come first because At does not check y.
bool IsWaterAt(const TerrainGrid& grid, int x, int y) { return InGrid(x, y) && At(grid, x, y) == kWater; }

// Coasts and corners come in looks 1..5; the sixth look (flowers) has the sandy beach of look 1.
int ShoreLook(int look) { return look <= 5 ? look : 1; }
// Land bridges come with a sandy (1) or a rocky (2) shore.
int BridgeLook(int look) { return look == 2 || look == 5 ? 2 : 1; }

// The tile of a land field of the given look whose sides `water` (n, e, s, w) face water; -1 for an island.
int32_t LandTile(int look, const bool water[4]) {
    int count = 0;
    for (int d = 0; d < 4; ++d) count += water[d] ? 1 : 0;
    if (count == 0) return kMiddle + (look - 1);
    // Look 3 with water to the east gives 100 + 4 * 2 + 1 = 109.
    if (count == 1) {
        for (int d = 0; d < 4; ++d)
            if (water[d]) return kCoast + 4 * (ShoreLook(look) - 1) + d;
    }
    // Opposite sides make a land bridge and adjacent ones a corner. Water to the north and west is
    // found at d = 3, where (d + 1) % 4 wraps round to north, and gives corner 3.
    if (count == 2) {
        if (water[0] && water[2]) return kBridge + 2 * (BridgeLook(look) - 1);
        if (water[1] && water[3]) return kBridge + 2 * (BridgeLook(look) - 1) + 1;
        // Adjacent sides: ne, se, sw, nw are corners 0..3, named by their first side clockwise.
        for (int d = 0; d < 4; ++d)
            if (water[d] && water[(d + 1) % 4]) return kCorner + 4 * (ShoreLook(look) - 1) + d;
    }
    // The look is used unchanged here, since this family has codes for all six. With land only to
    // the south, d is 2 and (2 + 2) % 4 = 0, so look 1 gives 400.
    if (count == 3) {
        // The tip points away from the one land side.
        for (int d = 0; d < 4; ++d)
            if (!water[d]) return kEnd + 4 * (look - 1) + (d + 2) % 4;
    }
    return -1;
}

}  // namespace

bool IsGridCharacter(char c) { return c == kWater || c == kMountain || IsFeature(c) || IsLand(c); }

bool IsBlockCharacter(char c) { return c == kMountain || IsFeature(c); }

TerrainMap DeriveTerrain(const TerrainGrid& grid, std::vector<GridProblem>& problems) {
    TerrainMap out{};
    // Marks the fields whose terrain is settled, reported ones included, so that neither a later
    // block nor the second pass takes them again.
    std::array<std::array<bool, kGridSize>, kGridSize> placed{};  // [x][y]
    auto report = [&](int x, int y, std::string message) { problems.push_back({x + 1, y + 1, std::move(message)}); };
    auto set = [&](int x, int y, int32_t terrainClass, int32_t tile) {
        out[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {terrainClass, tile};
        placed[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    };
    auto isPlaced = [&](int x, int y) { return placed[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; };

    // 2 x 2 blocks first, read left to right, top to bottom from their top left quarter.
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const char c = At(grid, x, y);
            if ((c != kMountain && !IsFeature(c)) || isPlaced(x, y)) continue;
            const char* what = c == kMountain ? "mountain" : "feature";
            // Because of the reading order, this field can only be the top left quarter of a
            // block. A strip of '^' four wide and two high therefore gives two blocks side by
            // side.
            bool whole = true;
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                whole = whole && InGrid(x + dx, y + dy) && At(grid, x + dx, y + dy) == c && !isPlaced(x + dx, y + dy);
            if (!whole) {
                report(x, y, std::string(what) + " '" + c + "' is not part of a 2 x 2 block");
                set(x, y, 0, kWaterTile);
                continue;
            }
            // Tests the four sides of each quarter. Sides inside the block show its own character
            // and cannot count as water, and water that touches only at a corner is not looked at.
            bool wet = false;
            for (int q = 0; q < 4; ++q)
                for (int d = 0; d < 4; ++d) wet = wet || IsWaterAt(grid, x + q % 2 + kDx[d], y + q / 2 + kDy[d]);
            if (wet) {
                report(x, y, std::string(what) + " '" + c + "' touches water");
                set(x, y, 0, kWaterTile);
                continue;
            }
            if (c == kMountain) {
                set(x, y, 0, kMountainNw);
                set(x + 1, y, 0, kMountainNe);
                set(x, y + 1, 0, kMountainSw);
                set(x + 1, y + 1, 0, kMountainSe);
            } else {
                // Quarters are numbered left to right, then down: 'C' gives 600 + 4 * 2 = 608 at
                // the top left and 611 at the bottom right. PaintGrid relies on this numbering to
                // find a block's start.
                const int32_t first = kFeature + 4 * (c - kFirstFeature);
                set(x, y, 1, first);
                set(x + 1, y, 1, first + 1);
                set(x, y + 1, 1, first + 2);
                set(x + 1, y + 1, 1, first + 3);
            }
        }
    }

    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if (isPlaced(x, y)) continue;
            const char c = At(grid, x, y);
            if (c == kWater) {
                set(x, y, 0, kWaterTile);
            } else if (IsLand(c)) {
                // Reads the grid's characters and not the terrain derived so far, so a field that
                // became water because of a problem gives its neighbours no coast.
                bool water[4];
                for (int d = 0; d < 4; ++d) water[d] = IsWaterAt(grid, x + kDx[d], y + kDy[d]);
                const int32_t tile = LandTile(LandLook(c), water);
                if (tile < 0) report(x, y, "a single land field surrounded by water has no tile");
                set(x, y, tile < 0 ? 0 : 1, tile < 0 ? kWaterTile : tile);
            } else {
                report(x, y, std::string("unknown map character '") + c + "'");
                set(x, y, 0, kWaterTile);
            }
        }
    }
    return out;
}

TerrainGrid GuessGrid(const TerrainMap& terrain) {
    TerrainGrid grid;
    for (int y = 0; y < kGridSize; ++y) {
        std::string row;
        for (int x = 0; x < kGridSize; ++x) {
            const Terrain& t = terrain[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            const int32_t code = t.tile;
            // The terrain class decides only when the tile code belongs to no family below.
            // Otherwise the offset divided by 4 drops the side and leaves the look: 109 gives 9 /
            // 4 = 2, so '3'. Deriving finds the side again from the neighbours.
            char c = t.terrainClass > 0 ? '.' : kWater;
            if (code >= 632 && code <= 635) c = kMountain;
            else if (code >= kFeature && code < kFeature + 32)
                c = static_cast<char>(kFirstFeature + (code - kFeature) / 4);
            else if (code >= kMiddle && code <= kMiddle + 5) c = static_cast<char>('1' + (code - kMiddle));
            else if (code >= kCoast && code < kCoast + 20) c = static_cast<char>('1' + (code - kCoast) / 4);
            else if (code >= kCorner && code < kCorner + 20) c = static_cast<char>('1' + (code - kCorner) / 4);
            else if (code >= kEnd && code < kEnd + 24) c = static_cast<char>('1' + (code - kEnd) / 4);
            else if (code >= kBridge && code <= kBridge + 3) c = code >= kBridge + 2 ? '2' : '1';
            row += c == '1' ? '.' : c;
        }
        grid[static_cast<std::size_t>(y)] = row;
    }
    // Simplify what the grid cannot express until it derives cleanly: a broken block becomes plain
    // land, a field that cannot be land becomes water. Each step simplifies one field for good.
    for (int round = 0; round < kGridSize * kGridSize * 2; ++round) {
        std::vector<GridProblem> problems;
        DeriveTerrain(grid, problems);
        if (problems.empty()) break;
        for (const GridProblem& p : problems) {
            // Problems count fields from 1, the grid from 0. New water can make a neighbouring
            // block or land field fail in turn, which the next round picks up.
            char& c = grid[static_cast<std::size_t>(p.y - 1)][static_cast<std::size_t>(p.x - 1)];
            c = (c == kMountain || IsFeature(c)) ? '.' : kWater;
        }
    }
    return grid;
}

std::vector<GridProblem> PaintGrid(TerrainGrid& grid, int x, int y, char brush) {
    if (!InGrid(x, y) || !IsGridCharacter(brush))
        return {{x + 1, y + 1, std::string("cannot paint '") + brush + "' there"}};
    std::vector<GridProblem> problems;
    const TerrainMap before = DeriveTerrain(grid, problems);
    TerrainGrid painted = grid;
    const int size = IsBlockCharacter(brush) ? 2 : 1;
    // A block painted in the last column, x = 9, starts at 10 - 2 = 8.
    const int left = std::min(x, kGridSize - size), top = std::min(y, kGridSize - size);
    for (int py = top; py < top + size; ++py)
        for (int px = left; px < left + size; ++px) {
            // The quarter a block field shows tells where its block starts.
            const int32_t tile = before[static_cast<std::size_t>(px)][static_cast<std::size_t>(py)].tile;
            // These stay -1 for a field that is in no whole block. A field of a broken block has
            // the water tile in `before`, so it is not traced to a block start either.
            int dx = -1, dy = -1;
            if (tile >= kFeature && tile < kFeature + 32 && IsFeature(At(grid, px, py))) {
                // Tile 607 has offset 7 and quarter 7 % 4 = 3, so its block starts one column to
                // the left and one row up.
                dx = (tile - kFeature) % 4 % 2;
                dy = (tile - kFeature) % 4 / 2;
            } else if (tile >= kMountainNe && tile <= kMountainSw && At(grid, px, py) == kMountain) {
                dx = tile == kMountainNe || tile == kMountainSe ? 1 : 0;
                dy = tile == kMountainSw || tile == kMountainSe ? 1 : 0;
            }
            if (dx < 0) continue;
            // Clears the quarters the brush does not cover as well; left standing, they would be a
            // broken block and the painting would be refused.
            for (int q = 0; q < 4; ++q)
                painted[static_cast<std::size_t>(py - dy + q / 2)][static_cast<std::size_t>(px - dx + q % 2)] = '.';
        }
    // The brush goes on after all old blocks are cleared, since clearing a block could otherwise
    // wipe a field just painted.
    for (int py = top; py < top + size; ++py)
        for (int px = left; px < left + size; ++px)
            painted[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] = brush;
    problems.clear();
    DeriveTerrain(painted, problems);
    // The check covers the whole grid, so a problem far from the brush also keeps the old grid.
    if (problems.empty()) grid = painted;
    return problems;
}

}  // namespace varnholt::scenario
