/*
 * Hands out game numbers to one or more threads and gathers the results back in number order. With
 * one job the caller's thread plays and reports in turn. With more, workers fill numbered slots in
 * `done` while the caller waits for each slot, moves its result out and reports it. One mutex
 * guards the counter, the slots and the stop flag.
 */
#include "sim/batch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace varnholt::sim {
namespace {

GameSetup SetupOf(const GameSetup& first, int number) {
    GameSetup setup = first;
    setup.seed = first.seed + static_cast<uint32_t>(number - 1);
    return setup;
}

}  // namespace

std::vector<GameResult> PlayBatch(const Folders& folders, const GameSetup& setup, int games, bool checkEveryStep,
                                  int jobs, const GameReport& report) {
    std::vector<GameResult> results;
    if (games <= 0) return results;
    // With 8 jobs and 3 games this gives 3 threads; zero or less gives 1. The return above keeps
    // the upper bound at 1 or more, as std::clamp needs.
    jobs = std::clamp(jobs, 1, games);
    if (jobs == 1) {
        for (int g = 1; g <= games; ++g) {
            const GameSetup game = SetupOf(setup, g);
            results.push_back(PlayGame(folders, game, checkEveryStep));
            if (!report(g, game, results.back())) break;
        }
        return results;
    }

    // Workers take the next game number and store its result; this thread reports them in order.
    std::vector<std::optional<GameResult>> done(static_cast<std::size_t>(games));
    std::mutex mutex;
    std::condition_variable finished;
    int next = 1;
    bool stop = false;
    auto work = [&] {
        while (true) {
            int number = 0;
            {
                std::lock_guard lock(mutex);
                if (stop || next > games) return;
                number = next++;
            }
            GameResult result = PlayGame(folders, SetupOf(setup, number), checkEveryStep);
            {
                std::lock_guard lock(mutex);
                done[static_cast<std::size_t>(number - 1)] = std::move(result);
            }
            finished.notify_one();
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    for (int g = 1; g <= games; ++g) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done[static_cast<std::size_t>(g - 1)].has_value(); });
        results.push_back(std::move(*done[static_cast<std::size_t>(g - 1)]));
        // Reporting happens without the lock, so a slow callback does not hold up the workers.
        lock.unlock();
        if (!report(g, SetupOf(setup, g), results.back())) {
            std::lock_guard stopLock(mutex);
            stop = true;
            break;
        }
    }
    // The workers use this call's locals by reference, so they must end before it returns. After a
    // stop, each still finishes the game in hand, whose result is dropped.
    for (std::thread& t : workers) t.join();
    return results;
}

}  // namespace varnholt::sim
