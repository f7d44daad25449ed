#pragma once
// The nine gold treasures a room's monster can leave.

#include <cstdint>

namespace varnholt {

inline constexpr int kGoldClasses = 9;

struct GoldClass {
    const char* title;
    const char* picture;
    int32_t minimum;  // the gold is minimum + Random(spread)
    int32_t spread;
    const char* text;
};

// Classes 1..9; nullptr for any other number.
const GoldClass* FindGoldClass(int goldClass);

}  // namespace varnholt
