/*
 * Converts the scale setting to and from text and works out the drawing factor for a screen size.
 * ScaleFor puts an explicit factor first, then "fit", and treats any other value as automatic,
 * just as ScaleSettingText writes it.
 */
#include "files/window_scale.h"

#include <algorithm>
#include <charconv>

namespace varnholt {

std::optional<ScaleSetting> ParseScaleSetting(const std::string& text) {
    if (text == "fit") return ScaleSetting{ScaleSetting::kFit};
    if (text == "auto") return ScaleSetting{ScaleSetting::kAutomatic};
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so 3abc is refused, as are numbers too large for an int.
    if (ec != std::errc() || ptr != end || value < 1 || value > kMaxWholeScale) return std::nullopt;
    return ScaleSetting{value};
}

std::string ScaleSettingText(ScaleSetting setting) {
    if (setting.value == ScaleSetting::kFit) return "fit";
    if (setting.value >= 1 && setting.value <= kMaxWholeScale) return std::to_string(setting.value);
    return "auto";
}

int WholeFitScale(int width, int height) {
    return std::clamp(std::min(width / kDesignWidth, height / kDesignHeight), 1, kMaxWholeScale);
}

double FitScale(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    // In hundredths, in whole numbers, so 1080 / 600 gives exactly 1.80 and the result always fits.
    const long hundredths = std::min(100L * width / kDesignWidth, 100L * height / kDesignHeight);
    return static_cast<double>(std::clamp(hundredths, 50L, 100L * kMaxWholeScale)) / 100.0;
}

double ScaleFor(ScaleSetting setting, int width, int height) {
    if (setting.value >= 1 && setting.value <= kMaxWholeScale) return setting.value;
    if (setting.value == ScaleSetting::kFit) return FitScale(width, height);
    if (width <= 0 || height <= 0) return 1.0;
    const int whole = WholeFitScale(width, height);
    // Automatic never shrinks the interface: 1600 x 1200 gives 2, 1920 x 1080 gives 1.8, and 640 x
    // 480 gives 1 where "fit" gives 0.8.
    return whole >= 2 ? whole : std::max(1.0, FitScale(width, height));
}

}  // namespace varnholt
