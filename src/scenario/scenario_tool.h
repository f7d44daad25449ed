#pragma once
// The commands of varnholt-scenario: compile, decompile, check, new. main() only hands over its
// arguments, so the tests run the same code as the build.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace varnholt::scenario {

// Runs one command line (without the program name). Returns the exit status.
int RunScenarioTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The steps behind the commands; each reports its problems on `err` and returns whether it succeeded.
bool CompileSource(const std::filesystem::path& source, const std::filesystem::path& outDir, std::ostream& err);
// `base` is a module file's path without ".mod"; writes <outDir>/<name>.scn.
bool DecompileModule(const std::filesystem::path& base, const std::filesystem::path& outDir, std::ostream& err);
// `target` is a source (*.scn) or a module file's path without ".mod".
// Writes <outDir>/<name>.scn from NewScenarioSource; refuses to replace a file.
bool WriteNewSource(const std::string& name, const std::filesystem::path& outDir, std::ostream& out, std::ostream& err);
bool CheckTarget(const std::filesystem::path& target, const std::filesystem::path& dataFolder, std::ostream& out,
                 std::ostream& err);

}  // namespace varnholt::scenario
