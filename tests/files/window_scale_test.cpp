/*
 * Checks how the interface's scale follows from the screen size and the player's setting. A
 * setting text is parsed into a ScaleSetting, and ScaleFor turns that setting and a screen size
 * into a factor. The expected numbers rest on a design size of 800 by 600.
 */
#include "files/window_scale.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(WindowScale, FitsCommonScreens) {
    struct Case {
        int width, height;
        double fit;        // "fit"
        double automatic;  // no choice: whole from 2x up, else fit
        int fitWidth;      // the interface's width at "fit"
    };
    // The smaller of width / 800 and height / 600 decides: 1366x768 gives min(1.7075, 1.28) =
    // 1.28. At 2560x1440 automatic cuts the fit of 2.4 to 2.0; at 1024x576 the fit is 0.96 while
    // automatic stays at 1.0.
    for (const Case& c :
         {Case{1366, 768, 1.28, 1.28, 1024}, Case{1920, 1080, 1.8, 1.8, 1440}, Case{2560, 1440, 2.4, 2.0, 1920},
          Case{3840, 2160, 3.6, 3.0, 2880}, Case{800, 600, 1.0, 1.0, 800}, Case{1280, 1024, 1.6, 1.6, 1280},
          Case{1024, 576, 0.96, 1.0, 768}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_DOUBLE_EQ(ScaleFor(ScaleSetting{ScaleSetting::kFit}, c.width, c.height), c.fit);
        EXPECT_DOUBLE_EQ(ScaleFor(ScaleSetting{}, c.width, c.height), c.automatic);
        // Adding 0.5 rounds to the nearest pixel, so a product a hair under 1024 does not become
        // 1023.
        EXPECT_EQ(static_cast<int>(kDesignWidth * c.fit + 0.5), c.fitWidth);
        // Whatever the choice, the interface fits the screen.
        EXPECT_LE(kDesignWidth * c.fit, c.width);
        EXPECT_LE(kDesignHeight * c.fit, c.height);
    }
}

TEST(WindowScale, WholeChoiceAndOddScreens) {
    EXPECT_DOUBLE_EQ(ScaleFor(ScaleSetting{3}, 1920, 1080), 3.0);  // asked for: the caller lowers it if need be
    EXPECT_EQ(WholeFitScale(1920, 1080), 1);
    // 500 / 600 is below 1, yet the whole scale does not drop to 0.
    EXPECT_EQ(WholeFitScale(700, 500), 1);
    EXPECT_EQ(WholeFitScale(100000, 100000), kMaxWholeScale);
    EXPECT_DOUBLE_EQ(FitScale(0, 0), 1.0);  // unknown screen
    // 150 / 600 would be 0.25; the expected 0.5 is a lower bound.
    EXPECT_DOUBLE_EQ(FitScale(200, 150), 0.5);
    EXPECT_DOUBLE_EQ(ScaleFor(ScaleSetting{}, 0, 0), 1.0);
}

TEST(WindowScale, SettingText) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    for (const Case& c : {Case{"fit", ScaleSetting::kFit}, Case{"auto", ScaleSetting::kAutomatic}, Case{"1", 1},
                          Case{"8", 8}, Case{"0", std::nullopt}, Case{"9", std::nullopt}, Case{"2x", std::nullopt},
                          Case{"", std::nullopt}, Case{"Fit", std::nullopt}}) {
        const auto parsed = ParseScaleSetting(c.text);
        // ASSERT ends the test on a mismatch, so *c.value below is read only when it holds a
        // value.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->value, *c.value) << c.text;
        EXPECT_EQ(ScaleSettingText(*parsed), c.text);
    }
}

}  // namespace
}  // namespace varnholt
