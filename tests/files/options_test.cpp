/*
 * Drives ReadOptions with two in-memory maps in place of the real command line and environment,
 * then compares the filled ProgramOptions or the returned message. An empty message means success;
 * a refusal starts with the source of the bad value, such as "--scale" or "VARNHOLT_SCALE". The
 * last test goes on to ChooseScale, which turns the scale asked for and the screen size into the
 * scale to draw at. Its source-name argument is the kind of text that ReadOptions leaves in
 * scaleFrom.
 */
#include "files/options.h"

#include <gtest/gtest.h>

#include <map>
#include "files/window_scale.h"

namespace varnholt {
namespace {

using Values = std::map<std::string, std::string>;

// ReadOptions over the game's rows with `given` as the command line and `environment` as the
// process environment.
std::string Read(const Values& given, const Values& environment, ProgramOptions& options) {
    // The two lookups differ on purpose in what they can report: an option can be absent (nullopt)
    // or given with an empty value, while an unset variable and an empty one both come back as an
    // empty string.
    return ReadOptions(
        GameOptionRows(),
        [&](std::string_view name) -> std::optional<std::string> {
            // The key is copied into a std::string because a std::map with the default comparison
            // cannot be searched by string_view.
            const auto it = given.find(std::string(name));
            return it == given.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        [&](std::string_view variable) {
            const auto it = environment.find(std::string(variable));
            return it == environment.end() ? std::string() : it->second;
        },
        options);
}

TEST(Options, TakesEveryOptionFromTheCommandLineOrItsVariable) {
    ProgramOptions o;
    EXPECT_EQ(Read({{"data", "/d"},
                    {"home", "/h"},
                    {"seed", "42"},
                    {"scale", "2"},
                    {"website", "https://x.example/"},
                    {"scenario", "twinbays"},
                    {"difficulty", "5"}},
                   {}, o),
              "");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.userFolder, "/h");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.scaleFrom, "--scale");
    EXPECT_EQ(o.website, "https://x.example/");
    EXPECT_EQ(o.scenario, "twinbays");
    EXPECT_EQ(o.difficulty, 5);
    EXPECT_EQ(ProgramOptions{}.difficulty, 1) << "a scenario without a level starts at the lowest";

    ProgramOptions e;
    EXPECT_EQ(
        Read({},
             {{"VARNHOLT_DATA", "/ed"}, {"VARNHOLT_HOME", "/eh"}, {"VARNHOLT_SCALE", "3"}, {"VARNHOLT_WEBSITE", "w"}},
             e),
        "");
    EXPECT_EQ(e.dataFolder, "/ed");
    EXPECT_EQ(e.userFolder, "/eh");
    EXPECT_EQ(e.scale, 3);
    // The source is kept beside the number so that a later message about the scale can name the
    // variable rather than an option the player never typed.
    EXPECT_EQ(e.scaleFrom, "VARNHOLT_SCALE");
    EXPECT_EQ(e.website, "w");
}

TEST(Options, FullScreenSwitchesAndFitScale) {
    ProgramOptions o;
    // A switch carries an empty value and counts by being present, whereas options such as "home"
    // refuse an empty value.
    EXPECT_EQ(Read({{"scale", "fit"}, {"fullscreen", ""}}, {}, o), "");
    EXPECT_EQ(o.fullScreen, true);
    EXPECT_EQ(o.scale, ScaleSetting::kFit);
    ProgramOptions w;
    EXPECT_EQ(Read({{"windowed", ""}}, {}, w), "");
    EXPECT_EQ(w.fullScreen, false);
    EXPECT_FALSE(ProgramOptions{}.fullScreen.has_value()) << "no switch: the settings file decides";
}

TEST(Options, CommandLineWinsAndAnEmptyVariableCountsAsUnset) {
    ProgramOptions o;
    // "3abc" would be refused if it were used, so the empty message also shows that a variable
    // overridden by its option is not checked.
    EXPECT_EQ(Read({{"scale", "2"}}, {{"VARNHOLT_SCALE", "3abc"}, {"VARNHOLT_HOME", ""}}, o), "");
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.userFolder, "");
}

TEST(Options, RefusesWhatItCannotUseAndNamesWhereItCameFrom) {
    struct Case {
        Values given, environment;
        const char* message;
    };
    // Messages are matched by substring, so most rows pin just the beginning of the text.
    // 4294967296 is one more than a 32-bit unsigned seed can hold, and must be refused rather than
    // wrap to 0.
    for (const Case& c : {
             Case{{{"seed", "x1"}}, {}, "--seed needs a whole number from 0 to 4294967295, not \"x1\""},
             Case{{{"seed", "4294967296"}}, {}, "--seed needs a whole number"},
             Case{{{"scale", "0"}}, {}, "--scale needs \"fit\" or a whole number from 1 to 8, not \"0\""},
             Case{{{"scale", "9"}}, {}, "--scale needs \"fit\" or a whole number from 1 to 8"},
             Case{{{"scale", "2.5"}}, {}, "--scale needs \"fit\" or a whole number from 1 to 8"},
             Case{{{"scale", "auto"}}, {}, "--scale needs \"fit\" or a whole number from 1 to 8"},
             Case{{},
                  {{"VARNHOLT_SCALE", "3abc"}},
                  "VARNHOLT_SCALE needs \"fit\" or a whole number from 1 to 8, not \"3abc\""},
             Case{{{"home", ""}}, {}, "--home needs a folder, not \"\""},
             Case{{{"difficulty", "0"}}, {}, "--difficulty needs a whole number from 1 to 7"},
             Case{{{"difficulty", "8"}}, {}, "--difficulty needs a whole number from 1 to 7"},
             Case{{{"scenario", ""}}, {}, "--scenario needs a scenario name"},
             Case{{{"data", ""}}, {}, "--data needs a folder"},
             Case{{{"website", ""}}, {}, "--website needs an address"},
         }) {
        ProgramOptions o;
        EXPECT_NE(Read(c.given, c.environment, o).find(c.message), std::string::npos)
            << c.message << " / got: " << Read(c.given, c.environment, o);
    }
}

TEST(Options, TheSettingsProgramKnowsOnlyItsOwnOptions) {
    std::vector<std::string> names;
    for (const OptionRow& row : SettingsOptionRows()) names.emplace_back(row.name);
    // Comparing vectors pins the order of the rows as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"home", "data", "scale"}));
}

TEST(Options, ScaleIsLoweredToWhatFitsWithAMessage) {
    struct Case {
        int asked, width, height;
        double scale;
        bool message;
    };
    // Scale 1 is 800 x 600 pixels. On 1280 x 800 the fit is the smaller of 1280/800 = 1.6 and
    // 800/600 = 1.333, cut to 1.33. On 2560 x 1400 it is 2.33, but with nothing asked the whole 2
    // is preferred. A whole number that does not fit drops to a whole number, so 3 on 1280 x 800
    // gives 1, not 1.33.
    for (const Case& c : {
             Case{0, 1280, 800, 1.33, false},  // below 2x nothing asked means "fit"
             Case{0, 1920, 1080, 1.8, false},
             Case{-1, 2560, 1400, 2.33, false},                           // "fit" is fractional even where 2x fits
             Case{0, 2560, 1400, 2, false}, Case{0, 700, 500, 1, false},  // a small screen still gets 1
             Case{2, 2560, 1400, 2, false},                               // asked and fits
             Case{3, 1280, 800, 1, true},                                 // 2400 x 1800 does not fit 1280 x 800
             Case{3, 2560, 1400, 2, true}, Case{1, 700, 500, 1, false},   // 1 is never lowered
             Case{4, 0, 0, 4, false},                                     // unknown screen: as asked
         }) {
        const ScaleChoice choice = ChooseScale(c.asked, "--scale", c.width, c.height);
        // This comparison allows just a few rounding steps of a double, so an uncut 1.3333 would
        // fail against 1.33.
        EXPECT_DOUBLE_EQ(choice.scale, c.scale) << c.asked << " on " << c.width << "x" << c.height;
        EXPECT_EQ(!choice.message.empty(), c.message) << choice.message;
    }
    EXPECT_EQ(ChooseScale(3, "VARNHOLT_SCALE", 1280, 800).message,
              "VARNHOLT_SCALE 3 needs a screen of 2400 x 1800 pixels; this one offers 1280 x 800, so the "
              "window is drawn "
              "at scale 1");
}

}  // namespace
}  // namespace varnholt
