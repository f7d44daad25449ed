/*
 * Loads the player's settings and keys at the level above the two file formats, adding readable
 * problems to a list the caller owns. The settings come first, because they name the key file that
 * the second function opens.
 */
#include "core/screens/player_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/screens/key_file.h"
#include "core/screens/settings_file.h"

namespace varnholt::ui {

PlayerSettings ReadPlayerSettings(const Folders& folders, const ProgramOptions& options,
                                  std::vector<std::string>& problems) {
    const auto file = folders.ConfigFile(kSettingsFileName);
    SettingsRead read = ReadSettingsFile(file);
    problems.insert(problems.end(), read.problems.begin(), read.problems.end());
    // The option overrides the stored value and is saved with it, so it lasts beyond this run. An
    // unset or equal option leaves the file alone.
    if (options.fullScreen && *options.fullScreen != read.settings.fullScreen) {
        read.settings.fullScreen = *options.fullScreen;
        std::error_code ec;
        std::filesystem::create_directories(folders.config, ec);  // a failure shows in the write
        if (const std::string error = WriteSettingsFile(file, read.settings); !error.empty()) problems.push_back(error);
    }
    return read.settings;
}

KeyBindings ReadPlayerKeys(const Folders& folders, const PlayerSettings& settings, std::vector<std::string>& problems) {
    const std::filesystem::path named(settings.keyFile);
    // A relative name is looked up in the config folder, an absolute one is used as given.
    const auto file = named.is_absolute() ? named : folders.ConfigFile(settings.keyFile);
    KeyFileRead read = ReadKeyFile(file);
    if (read.missing) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);  // a failure shows in the write
        // The bindings of a missing file are the defaults, so this creates a file the player can
        // edit. A failure goes to stderr and not into `problems`, as the keys work regardless.
        if (const std::string error = WriteKeyFile(file, read.bindings); !error.empty())
            std::fprintf(stderr, "varnholt: the key file \"%s\" could not be written: %s\n", file.c_str(),
                         error.c_str());
    }
    for (const std::string& problem : read.problems)
        problems.push_back("The key file \"" + file.string() + "\", " + problem);
    return read.bindings;
}

}  // namespace varnholt::ui
