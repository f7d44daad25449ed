/*
 * Edits map records in place for the map editor. Painting takes a detour: the records are turned
 * into a source grid, the brush is applied to that grid, and the terrain derived from it before
 * and after is compared to find the fields to write back. Castles and sites are simpler, as their
 * position is stored in the lord's or site's own record, and a search by position goes through
 * those records.
 */
#include "editor/model/map_edits.h"

#include <algorithm>

#include "scenario/terrain_grid.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

using scenario::kGridSize;

// Terrain is indexed x first, from 0, while the map's fields count from 1. The source grid is
// indexed the other way round, y first, as GridCharacterAt shows.
scenario::TerrainMap TerrainOf(const MapRecords& map) {
    scenario::TerrainMap terrain{};
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            terrain[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] = {
                map.field(x, y)[field::kTerrainClass], map.field(x, y)[field::kTileCode]};
    return terrain;
}

}  // namespace

bool IsUnusedSite(const Record& site) {
    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
        if (site[static_cast<std::size_t>(p)] != 0) return false;
    return true;
}

std::string PaintTerrain(MapRecords& map, int x, int y, char brush) {
    if (!World::OnMap(x, y)) return "there is no field there";
    scenario::TerrainGrid grid = scenario::GuessGrid(TerrainOf(map));
    std::vector<scenario::GridProblem> problems;
    // The terrain is derived from the unpainted grid too, because the map may hold explicit tiles
    // that the derivation would not give. Comparing before with after, and not with the map,
    // leaves such tiles alone away from the brush.
    const scenario::TerrainMap before = scenario::DeriveTerrain(grid, problems);
    // This replaces whatever the first derivation reported, so only the painter's own problems
    // refuse the paint. The map has not been written to yet.
    problems = scenario::PaintGrid(grid, x - 1, y - 1, brush);
    if (!problems.empty()) {
        const scenario::GridProblem& p = problems.front();
        return "field (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): " + p.message;
    }
    const scenario::TerrainMap after = scenario::DeriveTerrain(grid, problems);
    // The painted fields themselves: a block covers the 2 x 2 square the grid painter chose.
    const int size = scenario::IsBlockCharacter(brush) ? 2 : 1;
    // A block is shifted back inside at the far edge: painted at x = kGridSize it covers kGridSize
    // - 1 and kGridSize. For a single field the limit is kGridSize itself and changes nothing.
    const int left = std::min(x, kGridSize - size + 1), top = std::min(y, kGridSize - size + 1);
    for (int fx = 1; fx <= kMapSize; ++fx)
        for (int fy = 1; fy <= kMapSize; ++fy) {
            const auto& was = before[static_cast<std::size_t>(fx - 1)][static_cast<std::size_t>(fy - 1)];
            const auto& now = after[static_cast<std::size_t>(fx - 1)][static_cast<std::size_t>(fy - 1)];
            const bool painted = fx >= left && fx < left + size && fy >= top && fy < top + size;
            // Painted fields are written even if the derivation gives the same result twice, so
            // the brush also replaces an explicit tile under it.
            if (!painted && was.terrainClass == now.terrainClass && was.tile == now.tile) continue;
            map.field(fx, fy)[field::kTerrainClass] = now.terrainClass;
            map.field(fx, fy)[field::kTileCode] = now.tile;
        }
    return {};
}

char GridCharacterAt(const MapRecords& map, int x, int y) {
    if (!World::OnMap(x, y)) return '~';
    return scenario::GuessGrid(TerrainOf(map))[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
}

// A lord has one castle position, so placing again moves the castle. Whether another castle or a
// site stands there is not checked.
void PlaceCastle(MapRecords& map, int lord, int x, int y) {
    if (!World::IsLord(lord) || !World::OnMap(x, y)) return;
    map.lords[lord][lord::kInPlay] = 1;
    map.lords[lord][lord::kCastleX] = x;
    map.lords[lord][lord::kCastleY] = y;
}

int CastleAt(const MapRecords& map, int x, int y) {
    // Lords not in play are passed over, since their records may still hold a position. If two
    // castles share a field, the lowest lord is returned.
    for (int l = 1; l <= kLordCount; ++l)
        if (map.lords[l][lord::kInPlay] > 0 && map.lords[l][lord::kCastleX] == x && map.lords[l][lord::kCastleY] == y)
            return l;
    return 0;
}

int PlaceSite(MapRecords& map, int kind, int x, int y) {
    for (int s = 1; s <= kSiteCount; ++s) {
        Record& site = map.sites[s];
        // The test is for an all-zero slot, not an inactive one, so an inactive site that still
        // has values is not overwritten. The position is stored unchecked, unlike in MoveSite.
        if (!IsUnusedSite(site)) continue;
        site[site::kActive] = 1;
        site[site::kKind] = kind;
        site[site::kX] = x;
        site[site::kY] = y;
        return s;
    }
    return 0;
}

void MoveSite(MapRecords& map, int s, int x, int y) {
    if (s < 1 || s > kSiteCount || !World::OnMap(x, y)) return;
    map.sites[s][site::kX] = x;
    map.sites[s][site::kY] = y;
}

void RemoveSite(MapRecords& map, int s) {
    // A new Record is all zeros, which is what IsUnusedSite looks for, so PlaceSite can use the
    // slot again. The other sites keep their numbers.
    if (s >= 1 && s <= kSiteCount) map.sites[s] = Record{};
}

int SiteAt(const MapRecords& map, int x, int y) {
    for (int s = 1; s <= kSiteCount; ++s)
        if (map.sites[s][site::kActive] > 0 && map.sites[s][site::kX] == x && map.sites[s][site::kY] == y) return s;
    return 0;
}

}  // namespace varnholt::editor
