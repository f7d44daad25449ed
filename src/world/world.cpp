/*
 * Gives bounds-checked access to fields, rooms and unit stats, and empties the world for a new
 * game or before a load. Out-of-range readers return 0 and writers change nothing, so callers can
 * pass neighbouring coordinates without testing them. The reset wipes some tables whole but keeps
 * properties 0 and 101 in others. It does not touch the battle sides, nor names and texts outside
 * the reserved blocks.
 */
#include "world/world.h"

namespace varnholt {
namespace {

constexpr bool InGrid(int x, int y, int width, int height) { return x >= 0 && x < width && y >= 0 && y < height; }

// Clears properties 1..100 of every record, keeping 0 and 101 as the rules left them.
template <std::size_t N>
void ClearStoredProperties(RecordTable<N>& table) {
    for (auto& record : table.records)
        for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) record[p] = 0;
}

}  // namespace

// The grid test must come before field(), which indexes unchecked; ReadProperty then tests the
// property. Border column 11 is still read, while x = 12 gives 0.
int32_t World::fieldValue(int x, int y, int property) const {
    return InGrid(x, y, kFieldGrid, kFieldGrid) ? ReadProperty(field(x, y), property) : 0;
}

void World::setFieldValue(int x, int y, int property, int32_t value) {
    if (InGrid(x, y, kFieldGrid, kFieldGrid)) WriteProperty(field(x, y), property, value);
}

int32_t World::roomValue(int x, int y, int property) const {
    return InGrid(x, y, kRoomGridX, kRoomGridY) ? ReadProperty(room(x, y), property) : 0;
}

void World::setRoomValue(int x, int y, int property, int32_t value) {
    if (InGrid(x, y, kRoomGridX, kRoomGridY)) WriteProperty(room(x, y), property, value);
}

int32_t World::unitStat(int type, int value) const {
    if (type < 0 || type >= kUnitStatRows || value < 0 || value >= kUnitStatValues) return 0;
    return unitStats[static_cast<std::size_t>(type)][static_cast<std::size_t>(value)];
}

void ResetWorld(World& world) {
    world.unitStats = {};
    for (auto& lordHeroes : world.heroes) lordHeroes.clear();
    for (auto& column : world.roomColumns) column.clear();
    for (auto& pack : world.backpacks) pack.clear();
    world.scenarioSettings = {};
    // Entry 0 holds the module flag, so moduleLoaded() is false from here on.
    world.moduleValues = {};
    world.opponents.clear();
    world.monsters.clear();
    world.items.clear();
    // Covers the playable fields 1..10 only; border rows and columns 0 and 11 are left alone, as
    // are properties 0 and 101.
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) world.field(x, y)[p] = 0;
    ClearStoredProperties(world.lords);
    ClearStoredProperties(world.armies);
    ClearStoredProperties(world.playerCommands);
    ClearStoredProperties(world.computerCommands);
    ClearStoredProperties(world.spawns);
    ClearStoredProperties(world.sites);
    world.fieldScores = {};
    world.openList.clear();
    world.closedList.clear();
    // Cleared in place: the reserved blocks are too large for a temporary on the stack.
    auto& reserved = world.reserved;
    reserved.values.fill(0);
    reserved.floorObjects.fill(0);
    reserved.records.fill(0);
    reserved.chestSets.fill(0);
    reserved.grid.fill(0);
    for (auto& text : reserved.texts) text.clear();

    world.dungeonSteps = 0;
    world.dungeonActive = 0;
    world.currentLord = 1;
    world.heroLord = 1;
    world.gameOver = false;
}

}  // namespace varnholt
