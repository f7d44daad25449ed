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
    int scale = 0;                   // 0 = as the settings file says, -1 = "fit", 1..8 = that whole factor
    std::optional<bool> fullScreen;  // --fullscreen or --windowed, remembered in the settings file
    std::string website;
    bool help = false;
    std::string error;  // set when the command line could not be understood
};

inline constexpr const char* kUsage =
    "Usage: varnholt [options]\n"
    "  --data DIR      read pictures, sounds and scenarios from DIR\n"
    "  --home DIR      keep progress, saved games and custom scenarios in DIR\n"
    "  --seed N        start the random generator with N (repeatable games)\n"
    "  --scale N       draw the interface N times larger (whole numbers), or \"fit\": as large as\n"
    "                  the screen allows\n"
    "  --fullscreen    play in full screen (F11 or Alt+Enter switch it in the game)\n"
    "  --windowed      play in a window\n"
    "  --website URL   the address the main menu's \"Visit our website\" opens\n"
    "  --help          show this help\n"
    "Environment: VARNHOLT_DATA, VARNHOLT_HOME, VARNHOLT_SCALE, VARNHOLT_WEBSITE.\n";

ProgramOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace varnholt
