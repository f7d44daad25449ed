#pragma once
// The player's settings file ("settings.ini" in the config folder), shared by the game and the
// settings program: read by files/settings_file_reader.h, written here with Qt's settings format.
// Keys the game does not know are kept as they are when the file is written.

#include <filesystem>
#include <string>

#include "files/player_settings.h"
#include "files/settings_file_reader.h"

namespace varnholt::ui {

using varnholt::ReadSettingsFile;
using varnholt::SettingsRead;

// Writes every setting (the file is replaced whole, atomically). A file in the way that is not a
// regular settings file (a folder, a FIFO, something huge) is left alone. Returns an empty string on
// success, else why not.
std::string WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings);

}  // namespace varnholt::ui
