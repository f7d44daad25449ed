/*
 * Checks the map positions and the controllers held in loaded records, and words the first thing
 * found wrong for a message. The scenario check and the saved-game check share one pass over
 * castles and sites; the saved one goes on to armies and spawns. Tables are read from entry 1, and
 * the first bad entry ends the check, so an empty result means that every entry looked at has
 * passed. The records are only read, never corrected.
 */
#include "files/loaded_world.h"

#include "world/properties.h"

namespace varnholt {
namespace {

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "(" + string in release builds.
std::string Where(const char* what, int number, int32_t x, int32_t y) {
    std::string text = what;
    text += ' ';
    text += std::to_string(number);
    text += " is at (";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += "), off the map";
    return text;
}

bool InRange(int32_t v) { return v >= 0 && v <= kMapSize; }

// `placed`: the thing is on the map in play, so 0 is no place for it either.
std::string CheckPlace(const char* what, int number, const Record& record, int xProperty, int yProperty, bool placed) {
    const int32_t x = record[static_cast<std::size_t>(xProperty)];
    const int32_t y = record[static_cast<std::size_t>(yProperty)];
    // A site at (0, 5) passes while it is inactive and is refused when active; one at (11, 5) is
    // refused either way.
    if (!InRange(x) || !InRange(y) || (placed && !World::OnMap(x, y))) return Where(what, number, x, y);
    return {};
}

std::string CheckCastlesAndSites(const RecordTable<kLordRecords>& lords, const RecordTable<kSiteCount + 1>& sites) {
    for (int l = 1; l <= kLordCount; ++l)
        if (std::string wrong = CheckPlace("the castle of lord", l, lords[l], lord::kCastleX, lord::kCastleY,
                                           lords[l][lord::kInPlay] > 0);
            !wrong.empty())
            return wrong;
    for (int s = 1; s <= kSiteCount; ++s)
        if (std::string wrong = CheckPlace("site", s, sites[s], site::kX, site::kY, sites[s][site::kActive] > 0);
            !wrong.empty())
            return wrong;
    return {};
}

}  // namespace

std::string CheckScenarioPositions(const World& world) { return CheckCastlesAndSites(world.lords, world.sites); }

std::string CheckSavedPositions(const SavedPlaces& places) {
    if (std::string wrong = CheckCastlesAndSites(places.lords, places.sites); !wrong.empty()) return wrong;
    // The army's own kInPlay mark decides here, not its lord's: an army out of play may stand at 0
    // even when the lord's castle has to be on the map.
    for (int l = 1; l <= kLordCount; ++l)
        if (std::string wrong = CheckPlace("the army of lord", l, places.armies[l], army::kX, army::kY,
                                           places.armies[l][army::kInPlay] > 0);
            !wrong.empty())
            return wrong;
    for (int s = 1; s <= kSpawnSlots; ++s)
        if (std::string wrong = CheckPlace("the spawn in slot", s, places.spawns[s], spawn::kX, spawn::kY,
                                           places.spawns[s][spawn::kActive] > 0);
            !wrong.empty())
            return wrong;
    return {};
}

std::string CheckControllers(const RecordTable<kLordRecords>& lords) {
    for (int l = 1; l <= kLordCount; ++l) {
        const int32_t controller = lords[l][lord::kController];
        // A lord out of play may hold any controller value; it is not looked at.
        if (lords[l][lord::kInPlay] > 0 && controller != lord::kHuman && controller != lord::kComputer)
            return "lord " + std::to_string(l) + " is in play but played by " + std::to_string(controller) +
                   ", neither the player (1) nor the computer (2)";
    }
    return {};
}

}  // namespace varnholt
