// Feeds arbitrary text to the settings file parser: whatever it holds, the settings are ones the game
// can use (volumes 0..100, a key file in the config folder or a full path), and every problem is one
// short line naming the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/settings_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace varnholt;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsRead read = ParseSettingsText(text, "settings.ini");
    const PlayerSettings& s = read.settings;
    if (s.musicVolume < 0 || s.musicVolume > kMaxVolume || s.effectsVolume < 0 || s.effectsVolume > kMaxVolume)
        std::abort();
    if (!IsKeyFileSetting(s.keyFile)) std::abort();
    if (read.problems.size() > 6) std::abort();  // one a setting at most
    for (const std::string& problem : read.problems)
        if (problem.size() > 200 || problem.rfind("\"settings.ini\": ", 0) != 0) std::abort();
    return 0;
}
