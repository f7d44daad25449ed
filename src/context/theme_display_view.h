#pragma once
// What the theme screens show: the theme intro of ThemeIntroScreen and the theme column of the campaign
// screen (the troops slot, the token slot and the picture in the army panel). The rules in
// theme_display.h fill it; the screens only draw it.

#include <array>
#include <cstdint>
#include <string>

namespace varnholt {

inline constexpr int kThemeIntroFrames = 3;

struct ThemeIntroView {
    int32_t scenario = 0;
    std::string rules;                                    // under "Theme rules:"
    std::array<std::string, kThemeIntroFrames> frames{};  // empty: the frame and its ornaments are hidden
    std::string winning;                                  // under "Winning conditions:"
};

// One picture of the theme column with the count written under it.
struct ThemeSlotView {
    bool visible = false;
    std::string picture;
    int32_t count = 0;
};

struct ThemeDisplayView {
    int32_t scenario = 0;     // the scenario the slots were built for
    ThemeSlotView troops;     // the theme's special troops
    ThemeSlotView tokens;     // the theme's tokens (or its hired troops)
    std::string armyPicture;  // the picture in the army panel; empty: none
};

}  // namespace varnholt
