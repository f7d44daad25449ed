#pragma once
// The lint of one scenario (a module with its map, monsters and items in one world): what would
// make the scenario unplayable is an error, what is merely odd a warning.

#include <filesystem>
#include <string>
#include <vector>

#include "files/scenario_files.h"
#include "world/world.h"

namespace varnholt::scenario {

// What a finding is about, so that an editor can point at it.
enum class Subject { Scenario, Title, Field, Lord, Site, Monsters, Items };

struct Finding {
    bool error = true;
    std::string message;
    Subject subject = Subject::Scenario;
    int number = 0;  // the lord or site, or the monster or item
    int x = 0;       // the field (for a lord or site: where it stands)
    int y = 0;
};

// `dataFolder` empty: the pictures are not checked.
std::vector<Finding> CheckScenario(const ScenarioModule& module, const World& world,
                                   const std::filesystem::path& dataFolder);

}  // namespace varnholt::scenario
