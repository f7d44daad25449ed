/*
 * Translates a tile code into a picture file name. The hundreds of the code select a family, and
 * the rest selects a variant and a direction within it; TilePart finds the family and TileFileName
 * adds prefix and extension.
 */
#include "display/tile_names.h"

#include <array>

namespace varnholt {
namespace {

constexpr std::array<const char*, 4> kSides{"n", "e", "s", "w"};
constexpr std::array<const char*, 4> kCorners{"ne", "se", "sw", "nw"};
constexpr std::array<const char*, 4> kQuarters{"a", "b", "c", "d"};
// These names, like the mountains below, do not fit the variant-plus-suffix pattern, so they are
// listed whole in code order.
constexpr std::array<const char*, 4> kSemiEnds{"semiend1ns", "semiend1ew", "semiend2ns", "semiend2ew"};
constexpr std::array<const char*, 4> kMountains{"mountain1ne", "mountain1nw", "mountain1se", "mountain1sw"};

// The family part of a tile name: a base, a variant number k counted in groups of four codes, and
// the direction or quarter within the group.
std::string Grouped(const char* base, int32_t offset, const std::array<const char*, 4>& suffixes,
                    const char* separator = "") {
    // Code 106 has offset 6: variant 1 + 6 / 4 = 2 and suffix 6 % 4 = 2, giving "coast2s". The
    // offset must not be negative, which the range checks in TilePart ensure.
    return base + std::to_string(1 + offset / 4) + separator + suffixes[static_cast<std::size_t>(offset % 4)];
}

std::string TilePart(int32_t code) {
    if (code >= 100 && code <= 119) return Grouped("coast", code - 100, kSides);
    if (code >= 200 && code <= 205) return "middle" + std::to_string(code - 199);
    if (code >= 300 && code <= 319) return Grouped("corner", code - 300, kCorners);
    if (code >= 400 && code <= 423) return Grouped("end", code - 400, kSides);
    if (code >= 500 && code <= 503) return kSemiEnds[static_cast<std::size_t>(code - 500)];
    // Code 613 has offset 13 and becomes "special4_b". The range has to stop at 631 because the
    // mountains follow directly.
    if (code >= 600 && code <= 631) return Grouped("special", code - 600, kQuarters, "_");
    if (code >= 632 && code <= 635) return kMountains[static_cast<std::size_t>(code - 632)];
    return "";
}

}  // namespace

std::string TileFileName(int32_t code, bool highlight) {
    if (code == 0) return "m1_water1.jpg";
    return std::string(highlight ? "m1blue_" : "m1_") + TilePart(code) + ".jpg";
}

}  // namespace varnholt
