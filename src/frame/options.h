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
    std::string scenario;  // --scenario: start this scenario at once
    int difficulty = 1;    // --difficulty: its level 1..7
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
    "  --scenario NAME start the scenario NAME (a module file in the user or data folder) at once,\n"
    "                  the human on lord 1 (or the first lord in play)\n"
    "  --difficulty N  that game's difficulty level, 1 (Very easy) to 7 (God-like); default 1\n"
    "  --help          show this help\n"
    "Environment: VARNHOLT_DATA, VARNHOLT_HOME, VARNHOLT_SCALE, VARNHOLT_WEBSITE.\n";

ProgramOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace varnholt
