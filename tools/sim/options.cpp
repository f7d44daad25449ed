/*
 * Turns the argument list into an Options in one pass from left to right, then checks that the
 * arguments fit together. Each option that takes a value consumes the next argument by advancing
 * the loop index. An argument that no branch accepts ends the pass with a message, and the fields
 * set before it keep their new values.
 */
#include "sim/options.h"

#include <exception>

namespace varnholt::sim {
namespace {

// The whole text must be a number within low..high: for "12x" stoll reads 2 of 3 characters, so it
// is refused. Text without digits or too large for long long makes stoll throw, which also ends as
// false.
bool ReadNumber(const std::string& text, long long low, long long high, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size() && value >= low && value <= high;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        long long value = 0;
        const bool hasValue = i + 1 < args.size();
        auto number = [&](long long low, long long high) {
            // On failure the index stays put and the branch is not taken. The argument then falls
            // through to the "bad argument" return, because the scenario branch refuses a leading
            // "--".
            if (!hasValue || !ReadNumber(args[i + 1], low, high, value)) return false;
            ++i;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--check") {
            o.check = true;
        } else if (arg == "--data" && hasValue) {
            o.data = args[++i];
        } else if (arg == "--fights" && hasValue && o.fights.empty()) {
            o.fights = args[++i];
        } else if (arg == "--seed" && number(0, 4294967295LL)) {
            // The upper bound is the largest uint32_t, so the cast loses nothing.
            o.setup.seed = static_cast<uint32_t>(value);
            o.seedGiven = true;
        } else if (arg == "--turns" && number(1, 100000)) {
            o.setup.turnLimit = static_cast<int>(value);
        } else if (arg == "--games" && number(1, 1000000)) {
            o.games = static_cast<int>(value);
            o.gamesGiven = true;
        } else if (arg == "--difficulty" && number(0, 12)) {
            o.setup.difficulty = static_cast<int32_t>(value);
        } else if (arg == "--jobs" && number(1, 256)) {
            o.jobs = static_cast<int>(value);
        } else if (arg == "--reaction" && number(0, 10000)) {
            o.reactionMs = static_cast<int>(value);
        } else if (arg.rfind("--", 0) != 0 && o.setup.scenario.empty()) {
            o.setup.scenario = arg;
        } else {
            return "bad argument \"" + arg + "\"";
        }
    }
    // Help and version need no scenario, so they return before the checks below.
    if (o.help || o.version) return std::nullopt;
    if (!o.fights.empty() && !o.setup.scenario.empty()) return "give a scenario or --fights, not both";
    if (o.fights.empty() && o.setup.scenario.empty()) return "no scenario given";
    return std::nullopt;
}

}  // namespace varnholt::sim
