#pragma once
// Reading the player's settings file ("settings.ini" in the config folder) without Qt. It is a plain
// text file in Qt's settings format, which the screens write (startup/settings_file.h):
//
//   [display]  fullscreen=false  scale=auto (auto, fit or 1..8)
//   [sound]    music-volume=100  effects-volume=100 (0..100)
//   [game]     autosave=true     key-file=keys.txt (a name in the config folder, or a full path)
//
// A value that cannot be used falls back to its default with a problem naming the file and the key.
// Values are read as Qt reads them: quotes, backslash escapes, ";" starting a comment, "," making a
// list (which is no value of ours), "@@" for a leading "@".

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/player_settings.h"

namespace varnholt {

// The keys of the settings file, for its reader here and its writer in the screens.
namespace setting {
inline constexpr const char* kFullScreen = "display/fullscreen";
inline constexpr const char* kScale = "display/scale";
inline constexpr const char* kMusicVolume = "sound/music-volume";
inline constexpr const char* kEffectsVolume = "sound/effects-volume";
inline constexpr const char* kAutosave = "game/autosave";
inline constexpr const char* kKeyFile = "game/key-file";
}  // namespace setting

// A settings file is a few hundred bytes; anything beyond this is not one.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

struct SettingsRead {
    PlayerSettings settings;
    bool missing = false;               // no file yet: the defaults
    std::vector<std::string> problems;  // one line each, naming the file and the key
};

// The settings in the text of a settings file; `file` names it in the problems.
SettingsRead ParseSettingsText(std::string_view text, const std::filesystem::path& file);
// The file's settings; one that is not a regular file of at most kSettingsFileLimit bytes gives the
// defaults and a problem saying what is wrong with it.
SettingsRead ReadSettingsFile(const std::filesystem::path& file);

// Whether a key-file setting names a file the game may read: a plain file name (in the config
// folder) or a full path.
bool IsKeyFileSetting(const std::string& name);

}  // namespace varnholt
