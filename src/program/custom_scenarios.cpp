/*
 * Collects a folder's module files for selection lists, reading each module just for its title.
 */
#include "program/custom_scenarios.h"

#include <algorithm>

#include "context/scenario_loader.h"
#include "files/scenario_files.h"

namespace varnholt {

std::vector<ScenarioListing> ListScenarios(const std::filesystem::path& folder) {
    std::vector<ScenarioListing> found;
    std::error_code ec;
    // The error_code overloads do not throw: a folder that fails to open gives no entries, and a
    // failing step ends the walk with those found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        std::error_code typeError;
        if (file.extension() != kModuleExtension || !it->is_regular_file(typeError)) continue;
        ScenarioListing listing{file.stem().string(), {}};
        if (!IsSafeScenarioName(listing.name)) continue;
        ScenarioModule module;
        // An unreadable module stays listed, without a title.
        if (ReadModuleFileInto(file, module).empty()) listing.title = module.texts[kModuleTitle];
        found.push_back(std::move(listing));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return found;
}

}  // namespace varnholt
