/*
 * Fills ProgramOptions from the command line and the environment by walking a table of rows, and
 * works out the window scale from what was asked. ReadOptions finds a row's value and hands it to
 * the row's take function, which checks and stores it or returns a phrase saying what is needed.
 * The game and the settings program have separate tables but share these functions, so a value is
 * judged the same way in both. ChooseScale comes later, when the screen's size is known, and uses
 * the stored scale and its origin.
 */
#include "files/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "files/window_scale.h"

namespace varnholt {
namespace {

// The whole text has to be the number: "12x" stops before the end and is refused, as are an empty
// text, a leading blank or plus sign, and a value too large for T. With an unsigned T, "-1" is
// refused too.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Only an empty value is refused; whether the folder exists is not looked at here.
std::string TakeFolder(std::string& out, const std::string& value) {
    if (value.empty()) return "a folder";
    out = value;
    return {};
}

std::string TakeData(ProgramOptions& o, const std::string& value, const std::string&) {
    return TakeFolder(o.dataFolder, value);
}

std::string TakeHome(ProgramOptions& o, const std::string& value, const std::string&) {
    return TakeFolder(o.userFolder, value);
}

std::string TakeSeed(ProgramOptions& o, const std::string& value, const std::string&) {
    // Parsed into a local first, so a refused value leaves the option unset.
    uint32_t seed = 0;
    if (!ParseNumber(value, seed)) return "a whole number from 0 to 4294967295";
    o.seed = seed;
    return {};
}

std::string TakeScale(ProgramOptions& o, const std::string& value, const std::string& from) {
    // The automatic setting parses but is refused here, because a scale of 0 in ProgramOptions
    // already stands for nothing asked.
    const std::optional<ScaleSetting> scale = ParseScaleSetting(value);
    if (!scale || scale->value == ScaleSetting::kAutomatic)
        return "\"fit\" or a whole number from 1 to " + std::to_string(kMaxScale);
    o.scale = scale->value;
    // Kept so that ChooseScale can name the option or variable in its message when it lowers the
    // scale.
    o.scaleFrom = from;
    return {};
}

std::string TakeFullScreen(ProgramOptions& o, const std::string&, const std::string&) {
    o.fullScreen = true;
    return {};
}

std::string TakeWindowed(ProgramOptions& o, const std::string&, const std::string&) {
    o.fullScreen = false;
    return {};
}

std::string TakeWebsite(ProgramOptions& o, const std::string& value, const std::string&) {
    if (value.empty()) return "an address";
    o.website = value;
    return {};
}

std::string TakeScenario(ProgramOptions& o, const std::string& value, const std::string&) {
    if (value.empty()) return "a scenario name";
    o.scenario = value;
    return {};
}

std::string TakeDifficulty(ProgramOptions& o, const std::string& value, const std::string&) {
    int level = 0;
    if (!ParseNumber(value, level) || level < 1 || level > 7) return "a whole number from 1 to 7";
    o.difficulty = level;
    return {};
}

// An empty fourth field, as in the seed's row, means that no environment variable stands in for
// the option.
constexpr OptionRow kData{"data", "DIR", "Read pictures, sounds and scenarios from DIR.", "VARNHOLT_DATA", TakeData};
constexpr OptionRow kHome{"home", "DIR", "Keep progress, saved games and custom scenarios in DIR.", "VARNHOLT_HOME",
                          TakeHome};
constexpr OptionRow kSeed{"seed", "N", "Start the random generator with N, for a repeatable game.", "", TakeSeed};
// The range in this help text is written out, while TakeScale words its own from kMaxScale; a new
// limit has to be changed here and in kSettingsRows as well.
constexpr OptionRow kScale{
    "scale", "N",
    "Draw the 800 x 600 interface N times larger (1 to 8), or \"fit\": as large as the screen allows "
    "(default: the settings file's choice, else the largest whole factor from 2 up, else fit).",
    "VARNHOLT_SCALE", TakeScale};
constexpr OptionRow kFullScreen{"fullscreen", "", "Play in full screen (F11 or Alt+Enter switch it); remembered.", "",
                                TakeFullScreen};
constexpr OptionRow kWindowed{"windowed", "", "Play in a window; remembered.", "", TakeWindowed};
constexpr OptionRow kWebsite{"website", "URL", "The address the main menu's \"Visit our website\" opens.",
                             "VARNHOLT_WEBSITE", TakeWebsite};

constexpr OptionRow kScenario{
    "scenario", "NAME",
    "Start the scenario NAME (a module file in the user or data folder) at once, the human on lord 1 (or the "
    "first lord in play).",
    "", TakeScenario};
constexpr OptionRow kDifficulty{
    "difficulty", "N", "That game's difficulty level, 1 (Very easy) to 7 (God-like); default 1.", "", TakeDifficulty};

// Rows are taken in this order. With both --fullscreen and --windowed given, the later row wins
// and the game starts in a window.
constexpr std::array kGameRows{kData, kHome, kSeed, kScale, kFullScreen, kWindowed, kWebsite, kScenario, kDifficulty};
constexpr std::array kSettingsRows{
    OptionRow{"home", "DIR", "The game's user folder, which holds GeneralData.int.", "VARNHOLT_HOME", TakeHome},
    OptionRow{"data", "DIR", "Read the window's pictures from DIR.", "VARNHOLT_DATA", TakeData},
    OptionRow{"scale", "N", "Draw the window N times larger (1 to 8, or \"fit\"; default: as the game).",
              "VARNHOLT_SCALE", TakeScale},
};

}  // namespace

// The spans point at arrays that live as long as the program, so callers may keep them.
std::span<const OptionRow> GameOptionRows() { return kGameRows; }
std::span<const OptionRow> SettingsOptionRows() { return kSettingsRows; }

std::string ReadOptions(std::span<const OptionRow> rows, const GivenValue& given, const EnvironmentValue& environment,
                        ProgramOptions& options) {
    for (const OptionRow& row : rows) {
        std::string value, from;
        // A value given on the command line wins even when it is empty: an empty --data is refused
        // and does not fall back to VARNHOLT_DATA. An empty variable counts as not set.
        if (std::optional<std::string> fromCommandLine = given(row.name)) {
            value = *fromCommandLine;
            from = "--" + std::string(row.name);
        } else if (!row.environment.empty() && !(value = environment(row.environment)).empty()) {
            from = std::string(row.environment);
        } else {
            continue;
        }
        // The first refusal ends the reading; the rows before it have already stored their values
        // in `options`.
        if (const std::string lacking = row.take(options, value, from); !lacking.empty())
            return from + " needs " + lacking + ", not \"" + value + "\"";
    }
    return {};
}

std::string ProcessEnvironment(std::string_view variable) {
    // The view need not end in a null character, which getenv requires, hence the copy. An unset
    // variable gives null and becomes an empty text, which ReadOptions passes over.
    const char* value = std::getenv(std::string(variable).c_str());
    return value ? std::string(value) : std::string();
}

ScaleChoice ChooseScale(int asked, const std::string& askedFrom, int width, int height) {
    // With an unknown size there is nothing to fit to, so both "fit" (-1) and nothing asked (0)
    // become scale 1.
    if (width <= 0 || height <= 0) return {static_cast<double>(std::max(1, asked)), {}};
    if (asked <= 0) return {ScaleFor(ScaleSetting{asked}, width, height), {}};
    const int fitting = WholeFitScale(width, height);
    // Asking for 3 on a 2560 x 1440 screen needs 2400 x 1800, which is too high; the largest whole
    // factor that fits is 2 (1600 x 1200), so 2 is returned with the message.
    if (asked <= fitting) return {static_cast<double>(asked), {}};
    return {static_cast<double>(fitting),
            askedFrom + " " + std::to_string(asked) + " needs a screen of " + std::to_string(asked * kDesignWidth) +
                " x " + std::to_string(asked * kDesignHeight) + " pixels; this one offers " + std::to_string(width) +
                " x " + std::to_string(height) + ", so the window is drawn at scale " + std::to_string(fitting)};
}

}  // namespace varnholt
