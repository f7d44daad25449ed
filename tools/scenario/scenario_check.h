#pragma once
// The lint of one scenario (a module with its map, monsters and items in one world): what would
// make the scenario unplayable is an error, what is merely odd a warning.

#include <filesystem>
#include <string>
#include <vector>

#include "core/scenario_files.h"
#include "core/world.h"

namespace varnholt::scenario {

struct Finding {
    bool error = true;
    std::string message;
};

// `dataFolder` empty: the pictures are not checked.
std::vector<Finding> CheckScenario(const ScenarioModule& module, const World& world,
                                   const std::filesystem::path& dataFolder);

}  // namespace varnholt::scenario
