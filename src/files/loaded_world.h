#pragma once
// What a world read from a scenario's map file or from a savegame must hold before the rules may run
// on it. Each check returns an empty string, else what is wrong, for the message naming the file.

#include <string>

#include "world/world.h"

namespace varnholt {

// Every castle and site stands at 0..10 (0: nowhere), and on the map (1..10) for a lord in play and
// an active site; the map draws them at 50 pixels a field.
std::string CheckScenarioPositions(const World& world);

// The records of a saved game that place something on the map.
struct SavedPlaces {
    const RecordTable<kLordRecords>& lords;
    const RecordTable<kLordRecords>& armies;
    const RecordTable<kSpawnSlots + 1>& spawns;
    const RecordTable<kSiteCount + 1>& sites;
};

// The same for a saved game, and for its armies and spawns too.
std::string CheckSavedPositions(const SavedPlaces& places);
inline std::string CheckSavedPositions(const World& w) {
    return CheckSavedPositions({w.lords, w.armies, w.spawns, w.sites});
}

// Every lord in play is played by the player (1) or the computer (2): the turn hand-over knows no
// other, and would wait for good.
std::string CheckControllers(const RecordTable<kLordRecords>& lords);
inline std::string CheckControllers(const World& world) { return CheckControllers(world.lords); }

}  // namespace varnholt
