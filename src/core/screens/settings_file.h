#pragma once
// The reader and writer of the player's settings file ("settings.ini" in the config folder), shared
// by the game and the settings program. It is a plain text file in Qt's settings format:
//
//   [display]  fullscreen=false  scale=auto (auto, fit or 1..8)
//   [sound]    music-volume=100  effects-volume=100 (0..100)
//   [game]     autosave=true     key-file=keys.txt
//
// A value that cannot be used falls back to its default with a problem naming the key; keys the
// game does not know are kept as they are when the file is written.

#include <filesystem>
#include <string>
#include <vector>

#include "core/player_settings.h"

namespace varnholt::ui {

struct SettingsRead {
    PlayerSettings settings;
    bool missing = false;               // no file yet: the defaults
    std::vector<std::string> problems;  // one line each, naming the file and the key
};

SettingsRead ReadSettingsFile(const std::filesystem::path& file);
// Writes every setting (the file is replaced whole, atomically). Returns an empty string on success,
// else why not.
std::string WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings);

}  // namespace varnholt::ui
