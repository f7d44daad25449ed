#pragma once
// Where the game finds its files. The data folder (read-only) holds pictures, sounds, music and the
// shipped scenarios; the user folder (writable) holds the general data file, save slots and custom
// scenarios. File names are matched exactly first, then ignoring case, because the game's names
// ("Hero2", "M1_set1_bones") come from a system whose file names ignore case.

#include <filesystem>
#include <string>

namespace varnholt {

struct Folders {
    std::filesystem::path data;
    std::filesystem::path user;
    std::filesystem::path config;  // the player's settings and keys; empty: the user folder

    // The file `name` in the data folder, found exactly or ignoring case; the exact path when absent.
    std::filesystem::path DataFile(const std::string& name) const;
    // The file `name` in the user folder (for writing: the exact path when absent).
    std::filesystem::path UserFile(const std::string& name) const;
    // The file `name` in the config folder (the user folder when no config folder is set).
    std::filesystem::path ConfigFile(const std::string& name) const;
    // A scenario file: the user folder first, then the data folder. Empty when neither holds it.
    std::filesystem::path ScenarioFile(const std::string& name) const;
};

// Looks `name` up in `dir`: exactly, then ignoring ASCII case. Empty when there is no such file.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& dir, const std::string& name);

// `--data DIR`, else $VARNHOLT_DATA, else the build's data folder, else the installed share folder.
std::filesystem::path ResolveDataFolder(const std::string& option);
// `--home DIR`, else $VARNHOLT_HOME, else $XDG_DATA_HOME/varnholt, else ~/.local/share/varnholt.
std::filesystem::path ResolveUserFolder(const std::string& option);
// The folder of the player's settings and key file: the `--home` folder (or $VARNHOLT_HOME) when
// given, so one folder holds everything of a test or portable setup; else $XDG_CONFIG_HOME/varnholt,
// else ~/.config/varnholt.
std::filesystem::path ResolveConfigFolder(const std::string& homeOption);

}  // namespace varnholt
