// varnholt-sim: plays all-computer games of a scenario without a window and reports how they went,
// or fights dungeon monsters without a window (--fights). `varnholt-sim --help` tells the options.

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "files/folders.h"
#include "files/version.h"
#include "sim/batch.h"
#include "sim/fight_sim.h"
#include "sim/options.h"
#include "sim/sim_game.h"
#include "world/random.h"

using namespace varnholt;

namespace {

// Takes the place of Options::games when --games is absent, since that field then holds 1, the
// default for whole games.
constexpr int kDefaultFights = 1000;

int RunFights(const Folders& folders, const sim::Options& o) {
    sim::FightArena arena(folders, o.setup.difficulty, o.reactionMs);
    // Every shipped scenario uses the one item file.
    if (const std::string error = arena.Load(o.fights, "armoury"); !error.empty()) {
        std::cerr << "varnholt-sim: " << error << '\n';
        return 1;
    }
    const int fights = o.gamesGiven ? o.games : kDefaultFights;
    std::cout << sim::DescribeFights(arena, o.fights, fights, o.seedGiven ? o.setup.seed : 1);
    return 0;
}

// Takes the options by value because it fills in a seed of its own when none was given.
// DescribeGame prints the seed of each game, so a clock-seeded game can be played again with
// --seed.
int RunGames(const Folders& folders, sim::Options o) {
    if (!o.seedGiven) o.setup.seed = ClockSeed();
    bool loaded = true;
    const auto start = std::chrono::steady_clock::now();
    const auto results = sim::PlayBatch(folders, o.setup, o.games, o.check, o.jobs,
                                        [&](int number, const sim::GameSetup& setup, const sim::GameResult& result) {
                                            // Flushed game by game, so a long batch shows its
                                            // progress even when the output goes to a pipe or
                                            // file.
                                            std::cout << sim::DescribeGame(number, setup, result) << std::flush;
                                            loaded = result.outcome != sim::Outcome::NotLoaded;
                                            return loaded;
                                        });
    // DescribeGame has already printed why the scenario could not be read, so there is no summary,
    // only the failing status.
    if (!loaded) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << sim::DescribeBatch(results, seconds);
    // A stalled or broken game fails the whole run, while reaching the turn limit still counts as
    // success.
    for (const auto& r : results)
        if (r.outcome == sim::Outcome::Stalled || r.outcome == sim::Outcome::Broken) return 1;
    return 0;
}

}  // namespace

// Exit status 2 means a bad command line or data folder, 1 a run that failed, 0 success.
int main(int argc, char** argv) {
    sim::Options options;
    if (const auto error = sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << "varnholt-sim: " << *error << '\n' << sim::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << sim::kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "varnholt-sim " << ProgramVersion() << "\n";
        return 0;
    }
    std::string problem;
    const auto data = ResolveDataFolder(options.data, &problem);
    // An empty path is the failure signal; the reason is then in problem.
    if (data.empty()) {
        std::cerr << "varnholt-sim: " << problem << "\n";
        return 2;
    }
    const Folders folders{data, data, data};
    // ParseOptions has made sure that exactly one of scenario and fights is set, so testing one of
    // them is enough.
    return options.fights.empty() ? RunGames(folders, options) : RunFights(folders, options);
}
