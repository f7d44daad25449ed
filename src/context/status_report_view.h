#pragma once
// What the lord status report shows: the chosen lord's resources, army, buildings and the advisor
// line of its strategy, and where the last computer step of any lord was heading. The report's
// rules fill it; the report screen only draws it.

#include <array>
#include <cstdint>
#include <string>

namespace varnholt {

struct StatusReportView {
    int32_t selectedLord = 2;  // the lord shown, 1..4
    int32_t selectorLord = 2;  // the entry the lord selector shows
    std::string factionName;
    std::string factionLogo;
    std::string heroName;
    std::string heroLevel;                 // "Level: " and the level
    std::array<std::string, 6> resources;  // "Gold: " .. "Gems: "
    std::array<std::string, 4> army;       // "Soldiers: " .. "Catapults: "
    std::array<std::string, 8> buildings;  // "Barracks: Yes" .. "Workshop: No"
    std::string advisorLine;
    // The destination of the last computer step.
    bool hasDestination = false;
    int32_t destinationX = 0;
    int32_t destinationY = 0;
    int32_t destinationScore = 0;
    std::string destinationLine;
};

}  // namespace varnholt
