#pragma once
// The map of a scenario source as a 10 x 10 grid of characters, and the terrain it stands for:
//   ~        water (terrain class 0, tile 0)
//   . 1..6   land in one of six looks ('.' is look 1): its tile follows from its water neighbours
//   ^        a 2 x 2 mountain massif (terrain class 0)
//   A..H     a 2 x 2 inland feature 1..8 (forest, lake, ruins, farm, hills, swamp, stones, crater)
// Tile families and codes are those of the terrain pictures (docs/tiles.md).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::scenario {

inline constexpr int kGridSize = 10;

// Row y (0..9, top to bottom), column x (0..9, left to right): rows[y][x].
using TerrainGrid = std::array<std::string, kGridSize>;

struct Terrain {
    int32_t terrainClass = 0;  // field property 1
    int32_t tile = 0;          // field property 5
};
using TerrainMap = std::array<std::array<Terrain, kGridSize>, kGridSize>;  // [x][y], 0-based

struct GridProblem {
    int x = 0;  // 1-based field
    int y = 0;
    std::string message;
};

bool IsGridCharacter(char c);
// A mountain or feature: painted and derived as a 2 x 2 block.
bool IsBlockCharacter(char c);

// Derives every field's terrain class and tile code. Fields with a problem (unknown character, a
// broken 2 x 2 block, a feature or mountain touching water, a one-field island) are reported and
// left as water.
TerrainMap DeriveTerrain(const TerrainGrid& grid, std::vector<GridProblem>& problems);

// A grid that derives to the given terrain wherever a grid can express it; the caller writes the
// remaining differences as explicit field values.
TerrainGrid GuessGrid(const TerrainMap& terrain);

// Paints `brush` at field (x, y), 0-based: that one field, or for a mountain or feature the 2 x 2
// block with its top left quarter there (moved in where it would stick out of the grid). A whole block
// that a painted field belonged to becomes plain land first. The grid is changed only when the new one
// derives without problems; otherwise its problems are returned and the grid stays as it was.
std::vector<GridProblem> PaintGrid(TerrainGrid& grid, int x, int y, char brush);

}  // namespace varnholt::scenario
