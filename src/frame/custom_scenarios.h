#pragma once
// The scenarios a folder holds: the base names of its module files, for the scenario selection's
// custom scenario box and the scenario editor.

#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

// The names of the "*.mod" files in `folder` that are safe scenario names, sorted; empty when the
// folder cannot be read.
std::vector<std::string> FindScenarioModules(const std::filesystem::path& folder);

}  // namespace varnholt
