#pragma once
// The pictures of the lords' armies, castles and coats of arms, and of the map's spawn and site icons.

#include <cstdint>
#include <string>

#include "world/world.h"

namespace varnholt {

// The picture of lord l's army and castle on the map, and of its coat of arms.
std::string ArmyPictureName(int lord);
std::string CastlePictureName(int lord);
std::string FactionLogoName(int lord);

// The picture of a spawn kind and of a site (by kind, owner and timer).
std::string SpawnIconName(int32_t kind);
std::string SiteIconName(const Record& site);
// The map picture of site s; "" for a site that is not active.
std::string SiteIcon(const World& world, int site);

}  // namespace varnholt
