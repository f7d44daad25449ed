#pragma once
// How large the 800 x 600 interface is drawn on a screen of a given size. The player chooses a
// whole factor, "fit" (the largest factor that fits, fractional) or nothing: then the largest whole
// factor when 2 or more fits, else "fit", so that a 1920 x 1080 screen is not left at 1x.

#include <optional>
#include <string>

namespace varnholt {

inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;
inline constexpr int kMaxWholeScale = 8;

// What the player asked for: 0 = automatic, -1 = fit, 1..8 = that whole factor.
struct ScaleSetting {
    static constexpr int kAutomatic = 0;
    static constexpr int kFit = -1;
    int value = kAutomatic;

    bool operator==(const ScaleSetting&) const = default;
};

// "fit", "auto" or a whole number from 1 to 8; nothing for anything else.
std::optional<ScaleSetting> ParseScaleSetting(const std::string& text);
std::string ScaleSettingText(ScaleSetting setting);

// The largest whole factor at which the interface fits `width` x `height`, at least 1.
int WholeFitScale(int width, int height);
// The largest factor at which the interface fits, in hundredths rounded down (1.8 for 1920 x
// 1080), never below 0.5. A screen of unknown size (either side 0 or less) gives 1.
double FitScale(int width, int height);
// The factor the setting gives on a screen of `width` x `height`.
double ScaleFor(ScaleSetting setting, int width, int height);

}  // namespace varnholt
