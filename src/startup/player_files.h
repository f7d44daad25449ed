#pragma once
// The player's own files, read as a program starts: the settings file and the key file of the
// config folder. Shared by the game and the settings program.

#include <string>
#include <vector>

#include "files/folders.h"
#include "files/key_commands.h"
#include "files/options.h"
#include "files/player_settings.h"

namespace varnholt::ui {

// The player's settings file of the config folder, with the command line's full-screen choice
// written into it so that it is remembered. What could not be used is added to `problems`.
PlayerSettings ReadPlayerSettings(const Folders& folders, const ProgramOptions& options,
                                  std::vector<std::string>& problems);

// The key file the settings name (in the config folder unless a full path); a missing one in the
// config folder is written with the defaults for the player to edit (nothing is written elsewhere).
// What could not be used is added to `problems`, naming the file: the first few lines and a count.
KeyBindings ReadPlayerKeys(const Folders& folders, const PlayerSettings& settings, std::vector<std::string>& problems);

}  // namespace varnholt::ui
