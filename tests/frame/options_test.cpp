#include "frame/options.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(Options, ReadsEveryOption) {
    ProgramOptions o = ParseOptions(
        {"--data", "/d", "--home", "/h", "--seed", "42", "--scale", "2", "--website", "https://x.example/", "-platform",
         "offscreen", "--scenario", "twinbays", "--difficulty", "5"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.userFolder, "/h");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.website, "https://x.example/");
    EXPECT_EQ(o.scenario, "twinbays");
    EXPECT_EQ(o.difficulty, 5);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(ParseOptions({}).difficulty, 1) << "a scenario without a level starts at the lowest";
}

TEST(Options, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    for (const Case& c : {Case{{"--seed"}, "needs a value"}, Case{{"--seed", "x1"}, "whole number"},
                          Case{{"--scale", "0"}, "1 to 8"}, Case{{"--scale", "9"}, "1 to 8"},
                          Case{{"--difficulty", "0"}, "1 to 7"}, Case{{"--difficulty", "8"}, "1 to 7"},
                          Case{{"--scenario"}, "needs a value"}, Case{{"--colour", "red"}, "unknown option --colour"}}) {
        ProgramOptions o = ParseOptions(c.args);
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << c.args[0] << ": " << o.error;
    }
}

}  // namespace
}  // namespace varnholt
