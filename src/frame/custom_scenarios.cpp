/*
 * Walks one folder, without entering its subfolders, and collects the base names of the regular
 * module files whose names pass the scenario name check.
 */
#include "frame/custom_scenarios.h"

#include <algorithm>

#include "frame/scenario_files.h"
#include "frame/scenario_loader.h"

namespace varnholt {

std::vector<std::string> FindScenarioModules(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        // An entry whose type cannot be read is skipped; the next increment sets ec afresh, so the
        // walk goes on.
        if (file.extension() != kModuleExtension || !it->is_regular_file(ec)) continue;
        const std::string name = file.stem().string();
        if (IsSafeScenarioName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace varnholt
