/*
 * Gives a starting program its settings and key bindings from files, and writes to those files in
 * the config folder when a choice or a default has to be kept. The settings are read first,
 * because their keyFile says which key file to open. A file that cannot be read or written does
 * not stop either function: both still return values to run with and append what went wrong to the
 * caller's list or print it.
 */
#include "startup/player_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "kit/key_file.h"
#include "startup/settings_file.h"

namespace varnholt::ui {

PlayerSettings ReadPlayerSettings(const Folders& folders, const ProgramOptions& options,
                                  std::vector<std::string>& problems) {
    const auto file = folders.ConfigFile(kSettingsFileName);
    SettingsRead read = ReadSettingsFile(file);
    problems.insert(problems.end(), read.problems.begin(), read.problems.end());
    // An option that was not given, or that equals the file's value, causes no write. With false
    // in the file and true asked, the file is rewritten once, and the same command line next time
    // leaves it alone.
    if (options.fullScreen && *options.fullScreen != read.settings.fullScreen) {
        read.settings.fullScreen = *options.fullScreen;
        std::error_code ec;
        std::filesystem::create_directories(folders.config, ec);  // a failure shows in the write
        // A failed write only adds a problem; the returned settings still carry the asked choice
        // for this run.
        if (const std::string error = WriteSettingsFile(file, read.settings); !error.empty()) problems.push_back(error);
    }
    return read.settings;
}

KeyBindings ReadPlayerKeys(const Folders& folders, const PlayerSettings& settings, std::vector<std::string>& problems) {
    // The settings allow a name in the config folder or a full path (IsKeyFileSetting).
    const std::filesystem::path named(IsKeyFileSetting(settings.keyFile) ? settings.keyFile : kDefaultKeyFileName);
    const bool inConfig = !named.is_absolute();
    const auto file = inConfig ? folders.ConfigFile(named.string()) : named;
    KeyFileRead read = ReadKeyFile(file);
    const std::string quoted = "The key file \"" + file.string() + "\"";
    if (read.missing && inConfig) {
        // The defaults, for the player to edit; only ever into the config folder.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);  // the config folder; a failure shows in the write
        // The bindings already read are used either way, so a failed write is only printed and
        // does not join `problems`.
        if (const std::string error = WriteKeyFile(file, read.bindings); !error.empty())
            std::fprintf(stderr, "varnholt: %s could not be written: %s\n", quoted.c_str(), error.c_str());
    } else if (read.missing) {
        std::fprintf(stderr, "varnholt: %s does not exist; the default keys are used\n", quoted.c_str());
    }
    if (!read.fileError.empty()) problems.push_back(quoted + " " + read.fileError + "; the default keys are used");
    for (const std::string& problem : read.problems) problems.push_back(quoted + ", " + problem);
    if (read.moreProblems > 0)
        problems.push_back(quoted + " has " + std::to_string(read.moreProblems) + " more " +
                           (read.moreProblems == 1 ? "problem" : "problems") + ".");
    return read.bindings;
}

}  // namespace varnholt::ui
