/*
 * Checks that ParseOptions turns a list of arguments into ProgramOptions, and that it reports a
 * bad argument through the error text, which stays empty on success.
 */
#include "core/options.h"

#include "core/window_scale.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(Options, ReadsEveryOption) {
    ProgramOptions o = ParseOptions({"--data", "/d", "--home", "/h", "--seed", "42", "--scale", "2", "--website",
                                     "https://x.example/", "-platform", "offscreen"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.userFolder, "/h");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.website, "https://x.example/");
    EXPECT_FALSE(o.help);
    // Left empty when neither option is given, which is different from a request for a window.
    EXPECT_FALSE(o.fullScreen.has_value());
}

TEST(Options, FullScreenAndFitScale) {
    ProgramOptions o = ParseOptions({"--windowed", "--scale", "fit", "--fullscreen"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.fullScreen, true);  // the last of the two counts
    EXPECT_EQ(o.scale, ScaleSetting::kFit);
    // An empty optional is not equal to false, so this also proves that the option was stored.
    EXPECT_EQ(ParseOptions({"--windowed"}).fullScreen, false);
}

TEST(Options, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    // 0 and 9 lie just outside the range on either side. The word "auto" is refused although "fit"
    // is accepted.
    for (const Case& c : {Case{{"--seed"}, "needs a value"}, Case{{"--seed", "x1"}, "whole number"},
                          Case{{"--scale", "0"}, "1 to 8"}, Case{{"--scale", "9"}, "1 to 8"},
                          Case{{"--scale", "auto"}, "1 to 8"}, Case{{"--colour", "red"}, "unknown option --colour"}}) {
        ProgramOptions o = ParseOptions(c.args);
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << c.args[0] << ": " << o.error;
    }
}

}  // namespace
}  // namespace varnholt
