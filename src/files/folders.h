#pragma once
// Where the game finds its files. The data folder (read-only) holds pictures, sounds, music and the
// shipped scenarios; the user folder (writable) holds the general data file, save slots and custom
// scenarios. File names are matched exactly first, then ignoring case, because the game's names
// ("Hero2", "M1_set1_bones") come from a system whose file names ignore case.

#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

struct Folders {
    std::filesystem::path data;
    std::filesystem::path user;
    std::filesystem::path config{};  // the player's settings and keys; empty: the user folder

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

// Where a program looks for its data folder.
struct DataFolderSearch {
    std::string chosen;               // --data DIR or $VARNHOLT_DATA; empty when neither was given
    std::filesystem::path program;    // the running program's file
    std::string xdgDataDirs;          // $XDG_DATA_DIRS
    std::filesystem::path buildTree;  // the build tree the program was built in
    std::filesystem::path buildData;  // that build's data folder
    std::string fromProgram;          // the installed data folder relative to the program's folder
};
// The folders tried, in order: the chosen one alone when one was chosen; else the build's data
// folder when the program runs from its build tree, then the folder beside the program's install
// prefix (so a moved prefix keeps working), then each absolute folder of $XDG_DATA_DIRS (by
// default /usr/local/share and /usr/share) with "varnholt" appended.
std::vector<std::filesystem::path> DataFolderCandidates(const DataFolderSearch& search);

struct FolderChoice {
    std::filesystem::path path;  // empty when there is none
    std::string problem;         // why there is none, for the player
};
FolderChoice FindDataFolder(const DataFolderSearch& search);
// The search of the running program: `option`, else $VARNHOLT_DATA, and the places it was built for.
DataFolderSearch ThisProgramsDataSearch(const std::string& option);
// FindDataFolder(ThisProgramsDataSearch(option)); an empty path with `problem` set when none exists.
std::filesystem::path ResolveDataFolder(const std::string& option, std::string* problem = nullptr);

// `--home DIR`, else $VARNHOLT_HOME, else $XDG_DATA_HOME/varnholt (when absolute), else
// $HOME/.local/share/varnholt. With none of them set the choice is empty and says why.
FolderChoice ChooseUserFolder(const std::string& option, const std::string& varnholtHome,
                              const std::string& xdgDataHome, const std::string& home);
// ChooseUserFolder with the process environment; an empty path with `problem` set when none exists.
std::filesystem::path ResolveUserFolder(const std::string& option, std::string* problem = nullptr);
// The folder of the player's settings and key file: the `--home` folder (or $VARNHOLT_HOME) when
// given, so one folder holds everything of a test or portable setup; else $XDG_CONFIG_HOME/varnholt
// (when absolute), else ~/.config/varnholt.
std::filesystem::path ResolveConfigFolder(const std::string& homeOption);

}  // namespace varnholt
