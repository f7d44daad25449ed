// varnholt-sim: plays all-computer games of a scenario without a window and reports how they went.
//
//   varnholt-sim SCENARIO [--seed N] [--turns N] [--games N] [--difficulty N] [--data DIR] [--check]
//
// SCENARIO is a module base name ("dragonhoard") or a scenario number 1..13. Game i uses seed
// N + i - 1 (the clock when no seed is given). --check tests the world after every computer step.

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/random.h"
#include "sim/sim_game.h"

namespace {

constexpr const char* kUsage =
    "usage: varnholt-sim SCENARIO [--seed N] [--turns N] [--games N] [--difficulty N] [--data DIR] [--check]\n";

bool ReadNumber(const std::string& text, long low, long high, long& value) {
    try {
        std::size_t used = 0;
        value = std::stol(text, &used);
        return used == text.size() && value >= low && value <= high;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace varnholt;
    std::vector<std::string> args(argv + 1, argv + argc);
    sim::GameSetup setup;
    setup.seed = ClockSeed();
    long games = 1;
    bool check = false;
    std::string dataOption;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        long value = 0;
        const bool hasValue = i + 1 < args.size();
        if (arg == "--check") {
            check = true;
        } else if (arg == "--data" && hasValue) {
            dataOption = args[++i];
        } else if (arg == "--seed" && hasValue && ReadNumber(args[i + 1], 0, 4294967295L, value)) {
            setup.seed = static_cast<uint32_t>(value);
            ++i;
        } else if (arg == "--turns" && hasValue && ReadNumber(args[i + 1], 1, 100000, value)) {
            setup.turnLimit = static_cast<int>(value);
            ++i;
        } else if (arg == "--games" && hasValue && ReadNumber(args[i + 1], 1, 1000000, value)) {
            games = value;
            ++i;
        } else if (arg == "--difficulty" && hasValue && ReadNumber(args[i + 1], 0, 12, value)) {
            setup.difficulty = static_cast<int32_t>(value);
            ++i;
        } else if (arg.rfind("--", 0) != 0 && setup.scenario.empty()) {
            setup.scenario = arg;
        } else {
            std::cerr << "varnholt-sim: bad argument \"" << arg << "\"\n" << kUsage;
            return 2;
        }
    }
    if (setup.scenario.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    const auto data = ResolveDataFolder(dataOption);
    const Folders folders{data, data, data};
    std::vector<sim::GameResult> results;
    const uint32_t firstSeed = setup.seed;
    const auto start = std::chrono::steady_clock::now();
    for (long g = 1; g <= games; ++g) {
        setup.seed = firstSeed + static_cast<uint32_t>(g - 1);
        results.push_back(sim::PlayGame(folders, setup, check));
        std::cout << sim::DescribeGame(static_cast<int>(g), setup, results.back()) << std::flush;
        if (results.back().outcome == sim::Outcome::NotLoaded) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << sim::DescribeBatch(results, seconds);
    for (const auto& r : results)
        if (r.outcome == sim::Outcome::Stalled || r.outcome == sim::Outcome::Broken) return 1;
    return 0;
}
