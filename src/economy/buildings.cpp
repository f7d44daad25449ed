/*
 * Holds the table of castle buildings and carries out construction for the player and the computer
 * lords. Both paths compare the whole price with the lord's stores before deducting anything, then
 * set the building's flag through one helper. The player's path reads the table's cost slots
 * directly and answers with dialogs, sound and panel updates. The computer's path first flattens
 * the entry into a six-number price and keeps a building goal on the lord. Building numbers start
 * at 1, while the table is indexed from 0.
 */
#include "economy/buildings.h"

#include "context/dialogs.h"
#include "context/sound.h"
#include "display/map_display.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// These numbers fill the cost slots below and also select the index in BuildingPrice, so their
// order must stay wood, iron, stone, gems.
constexpr int kWood = 1;
constexpr int kIron = 2;
constexpr int kStone = 3;
constexpr int kGems = 4;
// The Keep's place in kBuildings counted from 1. Moving the table's rows without changing this
// would give the range bonus to another building.
constexpr int kKeep = 3;
constexpr int kKeepRange = 99;

// Slots are listed in the order the cost panel shows them.
const std::array<BuildingInfo, kBuildingCount> kBuildings{{
    {"Barracks",
     1000,
     "1.000",
     1,
     {{{kWood, 2}, {kIron, 2}, {}}},
     "Enables you to hire foot soldiers - sturdy melee fighters that make up the greater part of an army.",
     "Your craftsmen have built the barracks. You can now hire foot soldiers from the menu at the left of the "
     "strategy map (\"Hire\" button).",
     "building_barracks.bmp"},
    {"Walls",
     1000,
     "1.000",
     1,
     {{{kWood, 2}, {kStone, 6}, {}}},
     "Castles protected by walls can only be attacked by an army with catapults, but even then the defenders get "
     "a defense bonus.",
     "Your craftsmen have built walls. This will give you some time to expand until you are attacked. Remember "
     "that you get a defense bonus in your castle.",
     "building_walls.bmp"},
    {"Keep",
     2500,
     "2.500",
     2,
     {{{kWood, 6}, {kGems, 2}, {kStone, 6}}},
     "This will lift the range restriction for your army making the whole map available to you.",
     "Your craftsmen have built a keep. You may now explore the whole map with your army, there are no movement "
     "restrictions anymore.",
     "building_keep.bmp"},
    {"Bowmaker",
     2000,
     "2.000",
     1,
     {{{kWood, 4}, {kIron, 4}, {}}},
     "The bowmaker will equip your army with bows and arrows - you may hire archers.",
     "Your craftsmen have built a bowmaker house. You may now hire powerful archers from the menu at the left of "
     "the strategy map (\"Hire\" button).",
     "building_bowmaker.bmp"},
    {"Treasury",
     2000,
     "2000",
     1,
     {{{kWood, 2}, {kGems, 2}, {kStone, 2}}},
     "The treasury will double the tax output of cities.",
     "Your craftsmen have built a treasury. By now the tax output of cities is doubled.",
     "building_treasury.bmp"},
    {"Stables",
     4000,
     "4.000",
     2,
     {{{kWood, 8}, {kIron, 4}, {kStone, 2}}},
     "With horses you will be able to hire knights - awesome fast melee units.",
     "Your craftsmen have built stables. You can now train awesome knights from the menu at the left of the "
     "strategy map (\"Hire\" button).",
     "building_stables.bmp"},
    {"Scout camp",
     6000,
     "6000",
     1,
     {{{kWood, 4}, {kGems, 2}, {kStone, 4}}},
     "Accurate reports about your enemies strength is vital for your victory. Scouts will provide you with this "
     "information.",
     "Your craftsmen have built scout camp. HINT: If you right-click on any enemy army or castle you will get "
     "in-depth information about it!!",
     "building_scoutcamp.bmp"},
    {"Workshop",
     8000,
     "8000",
     2,
     {{{kWood, 4}, {kIron, 4}, {kGems, 8}}},
     "Catapults are impressive long range units that can cause havoc on the battlefield and are required to "
     "attack castles with walls.",
     "Your craftsmen have built the workshop. This makes it possible for you to build catapults from the menu at "
     "the left of the strategy map (\"Hire\" button).",
     "building_workshop.bmp"},
    {"Guildhouse",
     4000,
     "4000",
     10,
     {{{kWood, 4}, {kStone, 2}, {kGems, 2}}},
     "The adventurer guildhouse will make it possible to buy hero equipment at cities.",
     "Your craftsmen have built a adventurer guildhouse. If you visit a city you now have the option to buy hero "
     "equipment.",
     "building_guildhouse.bmp"},
}};

// The computer lords pay the same, except that their Workshop needs no wood.
BuildingPrice ComputerPrice(const BuildingInfo& b, int building) {
    // Gold and honor take indexes 0 and 1, so resource n lands at n + 1. The Keep's slots of 6
    // wood, 2 gems and 6 stone give {2500, 2, 6, 0, 6, 2}. Empty slots hold resource 0 and fail
    // the range test.
    BuildingPrice price{b.gold, b.honor, 0, 0, 0, 0};
    for (const ResourceSlot& slot : b.costSlots)
        if (slot.resource >= kWood && slot.resource <= kGems)
            price[static_cast<std::size_t>(slot.resource + 1)] += slot.amount;
    // With the wood removed, the Workshop comes to {8000, 2, 0, 4, 0, 8}.
    if (building == 8) price[2] = 0;
    return price;
}

// Expects a lord and a building number that the caller has already checked, as it writes without a
// range test. The built flags lie in a row from kFirstBuilding, building 1 first.
void MarkBuilt(World& w, int l, int building) {
    w.lords[l][lord::kFirstBuilding + building - 1] = 1;
    if (building == kKeep) w.lords[l][lord::kCastleRange] = kKeepRange;
}

}  // namespace

const BuildingInfo* PlayerBuilding(int building) {
    if (building < 1 || building > kBuildingCount) return nullptr;
    return &kBuildings[static_cast<std::size_t>(building - 1)];
}

const char* ResourceIcon(int32_t resource) {
    switch (resource) {
    case kWood: return "d2_icon_wood.bmp";
    case kIron: return "d2_icon_iron.bmp";
    case kStone: return "d2_icon_stone2.bmp";
    case kGems: return "d2_icon_crystal.bmp";
    default: return "";
    }
}

// An unknown number counts as not built; without the range test the offset would read a
// neighbouring property of the lord.
bool IsBuilt(const World& world, int l, int building) {
    if (building < 1 || building > kBuildingCount) return false;
    return world.lords.get(l, lord::kFirstBuilding + building - 1) >= 1;
}

// A number outside the table gives a zero price, which BuildForComputer takes as the sign that
// there is nothing to build.
BuildingPrice BuildingCost(int building) {
    const BuildingInfo* b = PlayerBuilding(building);
    return b ? ComputerPrice(*b, building) : BuildingPrice{};
}

void BuildForComputer(Game& game, int l, int building) {
    World& w = game.world;
    if (!World::IsLord(l)) return;
    const BuildingPrice price = BuildingCost(building);
    // Stored before the checks, so the goal survives when the lord cannot pay yet. A completed
    // build clears it below; an already built or unknown number leaves it set.
    w.lords[l][lord::kBuildingGoal] = building;
    if (price[0] < 1 || IsBuilt(w, l, building)) return;
    // Relies on the lord's properties from kGold onward having the same order as BuildingPrice.
    // All six amounts are compared before the next loop subtracts, so a shortage in the last one
    // cannot leave a partial payment.
    for (std::size_t i = 0; i < price.size(); ++i)
        if (w.lords[l][lord::kGold + static_cast<int>(i)] < price[i]) return;
    for (std::size_t i = 0; i < price.size(); ++i) w.lords[l][lord::kGold + static_cast<int>(i)] -= price[i];
    MarkBuilt(w, l, building);
    w.lords[l][lord::kBuildingGoal] = 0;
}

// A bad number, an invalid current lord or an existing building is refused without a message; a
// shortage is the one refusal that shows a notice. The caller uses the result to decide whether to
// redraw its tiles.
bool BuildForPlayer(Game& game, int building) {
    World& w = game.world;
    const int l = w.currentLord;
    const BuildingInfo* b = PlayerBuilding(building);
    if (!b || !World::IsLord(l) || IsBuilt(w, l, building)) return false;
    Record& lordRecord = w.lords[l];
    bool affordable = lordRecord[lord::kGold] >= b->gold && lordRecord[lord::kHonor] >= b->honor;
    for (const ResourceSlot& slot : b->costSlots)
        affordable = affordable && lordRecord[lord::ResourceProperty(slot.resource)] >= slot.amount;
    if (!affordable) {
        ShowNotice(game, kNotEnoughToBuild);
        return false;
    }
    lordRecord[lord::kGold] -= b->gold;
    lordRecord[lord::kHonor] -= b->honor;
    // Empty slots need no special case here, since they subtract 0.
    for (const ResourceSlot& slot : b->costSlots) lordRecord[lord::ResourceProperty(slot.resource)] -= slot.amount;
    UpdateStatusPanel(game);
    // The flag is set before the message is requested, so code that asks IsBuilt while the message
    // is up already sees the new building.
    MarkBuilt(w, l, building);
    PlayBuildSound(game);
    DialogRequest built{Dialog::PictureMessage, kBuildingPicture, kBuildingTitle, b->builtMessage, {kContinue}};
    built.emblem = b->emblem;  // the new building's own mark on the shared plate
    ShowRequest(game, built);
    UpdateStatusPanel(game);
    return true;
}

}  // namespace varnholt
