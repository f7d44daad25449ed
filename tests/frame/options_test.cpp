/*
 * Checks how the command line and the environment become program settings. ParseOptions reports a
 * bad argument as text in the error field, which stays empty on success, and ParseScale reports
 * one as 0. The folder test changes the process environment, so it puts the old values back before
 * it ends.
 */
#include "frame/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "frame/folders.h"

namespace varnholt {
namespace {

TEST(Options, ReadsEveryOption) {
    // The -platform pair sets none of the fields checked below, yet it must pass without an error.
    ProgramOptions o = ParseOptions(
        {"--data", "/d", "--home", "/h", "--seed", "42", "--scale", "2", "--website", "https://x.example/", "-platform",
         "offscreen"});
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.userFolder, "/h");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.website, "https://x.example/");
    EXPECT_FALSE(o.help);
}

TEST(Options, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    for (const Case& c : {Case{{"--seed"}, "needs a value"}, Case{{"--seed", "x1"}, "whole number"},
                          Case{{"--scale", "0"}, "1 to 8"}, Case{{"--scale", "9"}, "1 to 8"},
                          Case{{"--scale", "3abc"}, "1 to 8"}, Case{{"--home", ""}, "needs a folder name"},
                          Case{{"--colour", "red"}, "unknown option --colour"}}) {
        ProgramOptions o = ParseOptions(c.args);
        // Only a part of the message is compared, so its wording can change around that part.
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << c.args[0] << ": " << o.error;
    }
}

// $VARNHOLT_SCALE goes through the same parse as --scale.
TEST(Options, ScaleIsAWholeNumberAndNothingElse) {
    // 0 can stand for a refused text because the accepted scales start at 1.
    for (const auto& [text, scale] : std::vector<std::pair<std::string, int>>{
             {"3", 3}, {"8", 8}, {"3abc", 0}, {" 3", 0}, {"", 0}, {"0", 0}, {"9", 0}, {"2.5", 0}})
        EXPECT_EQ(ParseScale(text), scale) << '"' << text << '"';
}

// Without any name for the user folder, none is guessed (it was the working folder before).
TEST(Folders, NoHomeGivesNoUserFolder) {
    struct Saved {
        const char* name;
        // Empty optional means the variable was not set, which differs from being set to an empty
        // text.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"VARNHOLT_HOME", "XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        // The text is copied at once, since the pointer from getenv may not survive the setenv and
        // unsetenv calls below.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        unsetenv(name);
    }
    setenv("HOME", "", 1);
    // An empty HOME counts as no home at all, rather than giving a path relative to the working
    // folder.
    EXPECT_EQ(ResolveUserFolder(""), std::filesystem::path());
    EXPECT_EQ(ResolveUserFolder("/somewhere"), std::filesystem::path("/somewhere"));
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ResolveUserFolder(""), std::filesystem::path("/home/player/.local/share/varnholt"));
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this restoring loop.
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name, s.value->c_str(), 1);
        else unsetenv(s.name);
    }
}

}  // namespace
}  // namespace varnholt
