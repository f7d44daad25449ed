/*
 * Works out which folders the game uses and finds files in them whatever the case of their names.
 * The Resolve functions gather the command-line option and the environment; DataFolderCandidates,
 * FindDataFolder and ChooseUserFolder decide from their arguments, so their order of preference
 * can be tried without touching the environment. FindDataFolder takes the first candidate that
 * exists, whereas the user and config folders are only named, not checked or created here. The
 * Folders methods then turn a name into a path, mostly through FindFileIgnoringCase.
 */
#include "files/folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace varnholt {
namespace fs = std::filesystem;

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed since tolower is undefined for a negative char, which a byte above 127 can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Compares the paths as text, without resolving links. From "/b/tree", "/b/tree/bin/game" is
// "bin/game" and lies inside, while "/b/treehouse/game" is "../treehouse/game" and does not; a
// plain prefix test would take both.
bool IsInside(const fs::path& path, const fs::path& folder) {
    if (path.empty() || folder.empty()) return false;
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// Built by appending: GCC 12's optimiser warns falsely about "..." + std::string in Release builds.
std::string Quoted(const fs::path& path) {
    std::string quoted(1, '"');
    quoted += path.string();
    quoted += '"';
    return quoted;
}

}  // namespace

fs::path FindFileIgnoringCase(const fs::path& dir, const std::string& name) {
    // A slash would let the name reach into another folder; only entries of `dir` itself may
    // match.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    // Starting the iterator resets `ec`, so a failed exact look does not stop the scan. A folder
    // that is missing or cannot be read ends the loop and gives an empty path. If several names
    // differ only in case, the first one listed wins, and that order is not fixed.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

fs::path Folders::DataFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(data, name);
    // When nothing matches, the caller still gets a full path that it can name in a message.
    return found.empty() ? data / name : found;
}

// An existing file is returned under its own spelling, so writing "Hero2" where "hero2" exists
// replaces that file and does not add a second one.
fs::path Folders::UserFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(user, name);
    return found.empty() ? user / name : found;
}

// Plain joining, with no search that ignores case: the name must be spelled as it is on disk.
fs::path Folders::ConfigFile(const std::string& name) const { return (config.empty() ? user : config) / name; }

// A scenario in the user folder hides one of the same name in the data folder, even if their case
// differs.
fs::path Folders::ScenarioFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(user, name);
    return found.empty() ? FindFileIgnoringCase(data, name) : found;
}

std::vector<fs::path> DataFolderCandidates(const DataFolderSearch& search) {
    // Nothing else is added, so a mistyped choice is reported and not silently replaced by another
    // folder.
    if (!search.chosen.empty()) return {fs::path(search.chosen)};
    std::vector<fs::path> candidates;
    if (IsInside(search.program, search.buildTree)) candidates.push_back(search.buildData);
    if (!search.program.empty() && !search.fromProgram.empty())
        candidates.push_back((search.program.parent_path() / search.fromProgram).lexically_normal());
    const std::string dirs = search.xdgDataDirs.empty() ? "/usr/local/share/:/usr/share/" : search.xdgDataDirs;
    // For "/a::b:/c" the parts are "/a", "", "b" and "/c"; the empty and the relative one are
    // skipped, which leaves "/a/varnholt" and "/c/varnholt". After the last part start becomes
    // size + 1, which ends the loop.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path dir = dirs.substr(start, end - start);
        if (dir.is_absolute()) candidates.push_back((dir / "varnholt").lexically_normal());
        start = end + 1;
    }
    return candidates;
}

// The first candidate that is a folder wins, and links to folders count. The message for a chosen
// folder names it alone; the other lists every place tried, in order.
FolderChoice FindDataFolder(const DataFolderSearch& search) {
    const std::vector<fs::path> candidates = DataFolderCandidates(search);
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return {candidate, {}};
    if (!search.chosen.empty()) return {{}, "the data folder " + Quoted(search.chosen) + " does not exist"};
    std::string looked;
    for (const fs::path& candidate : candidates) looked += (looked.empty() ? "" : ", ") + Quoted(candidate);
    return {{}, "no data folder found (looked in " + looked + "); name it with --data DIR or VARNHOLT_DATA"};
}

DataFolderSearch ThisProgramsDataSearch(const std::string& option) {
    DataFolderSearch search;
    // The option outranks the variable, which is not even read when the option is given.
    search.chosen = option.empty() ? Environment("VARNHOLT_DATA") : option;
    std::error_code ec;
    // If the link cannot be read the path stays empty, and both candidates that depend on the
    // program's place drop out.
    search.program = fs::read_symlink("/proc/self/exe", ec);
    search.xdgDataDirs = Environment("XDG_DATA_DIRS");
    // The program's path has its links resolved; so must the build tree's, to compare them.
    search.buildTree = fs::weakly_canonical(VARNHOLT_BUILD_TREE, ec);
    search.buildData = VARNHOLT_BUILD_DATA_DIR;
    search.fromProgram = VARNHOLT_DATA_FROM_PROGRAM;
    return search;
}

fs::path ResolveDataFolder(const std::string& option, std::string* problem) {
    FolderChoice choice = FindDataFolder(ThisProgramsDataSearch(option));
    // Assigned on success too, which clears any text left in the caller's string.
    if (problem) *problem = choice.problem;
    return choice.path;
}

// The first usable source wins. A relative or empty xdgDataHome is not absolute and falls through
// to `home`. The folder need not exist yet.
FolderChoice ChooseUserFolder(const std::string& option, const std::string& varnholtHome,
                              const std::string& xdgDataHome, const std::string& home) {
    if (!option.empty()) return {option, {}};
    if (!varnholtHome.empty()) return {varnholtHome, {}};
    if (fs::path(xdgDataHome).is_absolute()) return {fs::path(xdgDataHome) / "varnholt", {}};
    if (!home.empty()) return {fs::path(home) / ".local" / "share" / "varnholt", {}};
    return {{},
            "HOME is not set, so there is no user folder for progress and saved games; name one with --home "
            "DIR or "
            "VARNHOLT_HOME"};
}

fs::path ResolveUserFolder(const std::string& option, std::string* problem) {
    FolderChoice choice =
        ChooseUserFolder(option, Environment("VARNHOLT_HOME"), Environment("XDG_DATA_HOME"), Environment("HOME"));
    if (problem) *problem = choice.problem;
    return choice.path;
}

// Follows the same order as the user folder but has no way to report a problem: without HOME it
// falls back to "./.config/varnholt".
fs::path ResolveConfigFolder(const std::string& homeOption) {
    if (!homeOption.empty()) return homeOption;
    if (std::string env = Environment("VARNHOLT_HOME"); !env.empty()) return env;
    if (std::string xdg = Environment("XDG_CONFIG_HOME"); fs::path(xdg).is_absolute())
        return fs::path(xdg) / "varnholt";
    std::string home = Environment("HOME");
    return fs::path(home.empty() ? "." : home) / ".config" / "varnholt";
}

}  // namespace varnholt
