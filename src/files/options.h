#pragma once
// The command lines of the game and of the settings program. Each option is one row of a table: its
// name, what it takes, its help line, the environment variable that stands in for it, and the rule
// that takes its value. The Qt programs read the command line with Qt's parser and hand each value
// to its row here; a new option is a new row (and a field of ProgramOptions).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varnholt {

inline constexpr int kMaxScale = 8;

struct ProgramOptions {
    std::string dataFolder;
    std::string userFolder;
    std::optional<uint32_t> seed;
    int scale = 0;          // 0 = as the settings file says, -1 = "fit" (ScaleSetting::kFit), 1..8 = that factor
    std::string scaleFrom;  // where a scale was asked for ("--scale", "VARNHOLT_SCALE"), for messages
    std::optional<bool> fullScreen;  // --fullscreen or --windowed, remembered in the settings file
    std::string website;
    std::string scenario;  // --scenario: start this scenario at once
    int difficulty = 1;    // --difficulty: its level 1..7
};

struct OptionRow {
    std::string_view name;         // the long option without its dashes: "scale" for --scale
    std::string_view valueName;    // what it takes, for the help ("N"); empty for a switch
    std::string_view description;  // the help line
    std::string_view environment;  // the variable used when the option is not given; may be empty
    // Takes `value` into `options` (empty for a switch); returns what the value lacks ("a whole number from 1 to 8"),
    // or an empty text when it was taken. `from` names where the value came from.
    std::string (*take)(ProgramOptions& options, const std::string& value, const std::string& from);
};

std::span<const OptionRow> GameOptionRows();
std::span<const OptionRow> SettingsOptionRows();

// Fills `options` from the rows: each option's value from the command line (`given` returns it, or
// nothing when the option was not given), else from its environment variable when that is set and
// not empty. Returns the first problem as a message ("--scale needs a whole number from 1 to 8, not
// \"0\""), or an empty text.
using GivenValue = std::function<std::optional<std::string>(std::string_view name)>;
using EnvironmentValue = std::function<std::string(std::string_view variable)>;
std::string ReadOptions(std::span<const OptionRow> rows, const GivenValue& given, const EnvironmentValue& environment,
                        ProgramOptions& options);

// The process environment, for ReadOptions.
std::string ProcessEnvironment(std::string_view variable);

struct ScaleChoice {
    double scale = 1;
    std::string message;  // set when the asked scale was lowered
};
// The window scale on a screen area of `width` x `height`: a whole factor asked for (1..8) when an
// 800 x 600 layout at that scale fits, else the largest whole factor that fits, with a message;
// "fit" (-1) the largest factor that fits, fractional; nothing asked (0) the largest whole factor
// when 2 or more fits, else "fit" (window_scale.h). A screen of unknown size (0 x 0) takes the asked
// whole scale, or 1.
ScaleChoice ChooseScale(int asked, const std::string& askedFrom, int width, int height);

}  // namespace varnholt
