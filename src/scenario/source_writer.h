#pragma once
// Writes scenario sections back as source text (the decompiler). Every value survives: what the
// readable forms (the grid, the table columns, the clauses) do not express is written as an
// explicit "prop" or "field" value, so compiling the text gives the same records again.

#include <string>

#include "files/scenario_files.h"
#include "world/world.h"

namespace varnholt::scenario {

std::string FormatModule(const std::string& name, const ScenarioModule& module);
std::string FormatMap(const std::string& name, const World& world);
std::string FormatMonsters(const std::string& name, const World& world);
std::string FormatItems(const std::string& name, const World& world);

}  // namespace varnholt::scenario
