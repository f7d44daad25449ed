/*
 * Finds the game's folders and the files in them. The Resolve functions pick each folder from the
 * option, then the environment, then a default, and the Folders methods join file names to the
 * results. Names of data, user and scenario files go through FindFileIgnoringCase; config files
 * are addressed exactly.
 */
#include "core/folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace varnholt {
namespace fs = std::filesystem;

namespace {

// The casts matter: tolower is undefined for negative char values, such as bytes of UTF-8 names.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Unset and empty variables both come back empty, so callers fall through to the next choice
// alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

fs::path FindFileIgnoringCase(const fs::path& dir, const std::string& name) {
    // A name with a slash is refused, so the lookup stays within `dir` itself.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    // An unreadable or missing folder sets ec and ends the search with an empty path. If several
    // names differ only in case, the first one listed wins.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

fs::path Folders::DataFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(data, name);
    return found.empty() ? data / name : found;
}

// An existing file in another case is returned for writing too, so no second copy appears beside
// it.
fs::path Folders::UserFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(user, name);
    return found.empty() ? user / name : found;
}

fs::path Folders::ConfigFile(const std::string& name) const { return (config.empty() ? user : config) / name; }

fs::path Folders::ScenarioFile(const std::string& name) const {
    fs::path found = FindFileIgnoringCase(user, name);
    return found.empty() ? FindFileIgnoringCase(data, name) : found;
}

fs::path ResolveDataFolder(const std::string& option) {
    if (!option.empty()) return option;
    if (std::string env = Environment("VARNHOLT_DATA"); !env.empty()) return env;
    std::error_code ec;
    if (fs::is_directory(VARNHOLT_BUILD_DATA_DIR, ec)) return VARNHOLT_BUILD_DATA_DIR;
    return VARNHOLT_INSTALL_DATA_DIR;
}

fs::path ResolveUserFolder(const std::string& option) {
    if (!option.empty()) return option;
    if (std::string env = Environment("VARNHOLT_HOME"); !env.empty()) return env;
    if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return fs::path(xdg) / "varnholt";
    // Without HOME the path starts at the current folder: ./.local/share/varnholt.
    std::string home = Environment("HOME");
    return fs::path(home.empty() ? "." : home) / ".local" / "share" / "varnholt";
}

fs::path ResolveConfigFolder(const std::string& homeOption) {
    if (!homeOption.empty()) return homeOption;
    if (std::string env = Environment("VARNHOLT_HOME"); !env.empty()) return env;
    if (std::string xdg = Environment("XDG_CONFIG_HOME"); !xdg.empty()) return fs::path(xdg) / "varnholt";
    std::string home = Environment("HOME");
    return fs::path(home.empty() ? "." : home) / ".config" / "varnholt";
}

}  // namespace varnholt
