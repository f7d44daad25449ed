// varnholt-scenario: compiles, decompiles and checks scenarios (see scenario_tool.h).

#include <iostream>
#include <string>
#include <vector>

#include "scenario/scenario_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return varnholt::scenario::RunScenarioTool(args, std::cout, std::cerr);
}
