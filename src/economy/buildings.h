#pragma once
// The castle buildings: what each costs, the player's "Build" and the computer lords' silent build.

#include <array>
#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kBuildingCount = 9;

// Gold, honor, wood, iron, stone, gems.
using BuildingPrice = std::array<int32_t, 6>;

// One resource slot of the cost panel: resource number (0 honor, 1 wood, 2 iron, 3 stone, 4 gems)
// and amount. An empty slot is resource 0 with amount 0.
struct ResourceSlot {
    int32_t resource = 0;
    int32_t amount = 0;
};

// Everything the buildings screen shows of one building, from the player's table.
struct BuildingInfo {
    const char* name;
    int32_t gold;
    const char* goldLabel;
    int32_t honor;
    std::array<ResourceSlot, 3> costSlots;
    const char* description;
    const char* builtMessage;
    const char* emblem;  // drawn over the plate the nine buildings share (kBuildingPicture)
};

inline constexpr const char* kBuildingsHeading = "Build new improvements:";
inline constexpr const char* kBuildingTitle = "Building...";
inline constexpr const char* kBuildingPicture = "icon_castleupgrade.jpg";
inline constexpr const char* kBuildingPictureBuilt = "icon_castleupgradeg.jpg";
inline constexpr const char* kNotEnoughToBuild = "Sorry, but you do not have enough gold or resources...";

// The player's table entry of building n (1..9); nullptr for any other n.
const BuildingInfo* PlayerBuilding(int building);
// The icon of resource 1..4 in the cost panel; "" for anything else.
const char* ResourceIcon(int32_t resource);
bool IsBuilt(const World& world, int lord, int building);

// What building n (1..9) costs a computer lord; all zero for any other n.
BuildingPrice BuildingCost(int building);
// A computer lord builds building n when it can pay; silent. n becomes its building goal either way.
void BuildForComputer(Game& game, int lord, int building);
// The "Build" button of the cost panel, for the current lord. Returns whether it was built.
bool BuildForPlayer(Game& game, int building);

}  // namespace varnholt
