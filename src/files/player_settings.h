#pragma once
// The player's choices kept beside the general data file, in a small text file of the config
// folder: full screen, the window scale, the volumes, the autosave and the key file. Both the game
// and the settings program read and write it (startup/settings_file.h).

#include <string>

#include "files/window_scale.h"

namespace varnholt {

inline constexpr const char* kSettingsFileName = "settings.ini";
inline constexpr const char* kDefaultKeyFileName = "keys.txt";
inline constexpr int kMaxVolume = 100;

struct PlayerSettings {
    bool fullScreen = false;
    ScaleSetting scale;
    int musicVolume = kMaxVolume;    // 0..100
    int effectsVolume = kMaxVolume;  // 0..100
    bool autosave = true;
    std::string keyFile = kDefaultKeyFileName;  // a name in the config folder, or a full path

    bool operator==(const PlayerSettings&) const = default;
};

}  // namespace varnholt
