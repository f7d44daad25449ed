#pragma once
// The scenarios a folder holds: its module files by name, with their titles. The scenario selection
// offers those of the user folder in its custom scenario box; the scenario editor lists both folders.

#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

struct ScenarioListing {
    std::string name;   // the module file's base name: what the custom scenario box takes
    std::string title;  // module text 1; empty when the module cannot be read
};

// The "*.mod" files in `folder` whose names are safe scenario names, sorted by name; empty when the
// folder cannot be read.
std::vector<ScenarioListing> ListScenarios(const std::filesystem::path& folder);

}  // namespace varnholt
