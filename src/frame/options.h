#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct ProgramOptions {
    std::string dataFolder;
    std::string userFolder;
    std::optional<uint32_t> seed;
    int scale = 0;  // 0 = the largest whole factor that fits the screen
    std::string website;
    bool help = false;
    std::string error;  // set when the command line could not be understood
};

inline constexpr const char* kUsage =
    "Usage: varnholt [options]\n"
    "  --data DIR      read pictures, sounds and scenarios from DIR\n"
    "  --home DIR      keep progress, saved games and custom scenarios in DIR\n"
    "  --seed N        start the random generator with N (repeatable games)\n"
    "  --scale N       draw the interface N times larger (whole numbers)\n"
    "  --website URL   the address the main menu's \"Visit our website\" opens\n"
    "  --help          show this help\n"
    "Environment: VARNHOLT_DATA, VARNHOLT_HOME, VARNHOLT_SCALE, VARNHOLT_WEBSITE.\n";

ProgramOptions ParseOptions(const std::vector<std::string>& arguments);

// A window scale as `--scale` and $VARNHOLT_SCALE give it: a whole number from 1 to 8 and nothing
// else ("3abc" is no scale). 0 when the text is none.
int ParseScale(const std::string& text);

}  // namespace varnholt
