#include "world/picture_names.h"

#include <array>

#include "world/properties.h"

namespace varnholt {
namespace {

constexpr std::array<const char*, kLordCount + 1> kColours{"", "blue", "green", "red", "cyan"};

const char* Colour(int lord) { return World::IsLord(lord) ? kColours[static_cast<std::size_t>(lord)] : ""; }

}  // namespace

std::string ArmyPictureName(int lord) { return std::string("army_") + Colour(lord) + ".jpg"; }
std::string CastlePictureName(int lord) { return std::string("castle_") + Colour(lord) + ".jpg"; }
std::string FactionLogoName(int lord) { return std::string("factionlogo_") + Colour(lord) + ".jpg"; }

std::string SpawnIconName(int32_t kind) {
    switch (kind) {
    case 1: return "d2_icon_wood.bmp";
    case 2: return "d2_icon_iron.bmp";
    case 3: return "d2_icon_trader.bmp";
    case 4: return "d2_icon_dungeon.bmp";
    case 5: return "d2_icon_stone.bmp";
    case 10: return "m1_treasure_manycoins.jpg";
    case 11: return "m1_treasure_necklace.jpg";
    case 12:
    case 13: return "m1_treasure_topas.jpg";
    default: return "";
    }
}

std::string SiteIconName(const Record& site) {
    const int32_t kind = site[site::kKind];
    if (kind < 0) return "d2_icon_theme.bmp";
    if (kind != 1) return "d2_icon_event.bmp";
    if (site[site::kTimer] > 0) return "d2_icon_village_grey.bmp";
    const int32_t owner = site[site::kOwner];
    if (!World::IsLord(owner)) return "d2_icon_village.bmp";
    return std::string("d2_icon_village_") + Colour(owner) + ".bmp";
}

std::string SiteIcon(const World& world, int s) {
    if (s < 1 || s > kSiteCount || world.sites[s][site::kActive] <= 0) return "";
    return SiteIconName(world.sites[s]);
}

}  // namespace varnholt
