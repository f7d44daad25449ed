// GenerateFloor over many seeds, on a port that does nothing: the mean time per call (the
// benchmark's own figure) and the worst call's time, and per call the attempts made, the worst call's attempts and the
// share of calls that give up after 10 001 attempts (the wait screen then calls again). The same seeds through the
// first, plain version of the generator give the ratio of the two in one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "context/silent_port.h"
#include "dungeon/floor_generation.h"
#include "plain_floor_generation.h"

namespace {

using namespace varnholt;

template <int (*Generate)(Game&), typename Random>
void FloorsOverSeeds(benchmark::State& state) {
    SilentPort port;
    uint32_t seed = 1;
    int64_t calls = 0, attempts = 0, worst = 0, failures = 0;
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(port, std::make_unique<Random>(seed++), Folders{});
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int made = Generate(game);
        worstMs = std::max(worstMs,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(game.world.floorReady);
        ++calls;
        attempts += made;
        worst = std::max<int64_t>(worst, made);
        if (!game.world.floorReady) ++failures;
    }
    state.counters["attempts_per_call"] =
        static_cast<double>(attempts) / static_cast<double>(std::max<int64_t>(calls, 1));
    state.counters["worst_call_attempts"] = static_cast<double>(worst);
    state.counters["worst_call_ms"] = worstMs;
    state.counters["calls_giving_up"] =
        static_cast<double>(failures) / static_cast<double>(std::max<int64_t>(calls, 1));
}

void GenerateFloorOverSeeds(benchmark::State& state) { FloorsOverSeeds<&GenerateFloor, SeededRandom>(state); }
void PlainGenerateFloorOverSeeds(benchmark::State& state) {
    FloorsOverSeeds<&bench::plain::PlainGenerateFloor, bench::plain::PlainSeededRandom>(state);
}
BENCHMARK(GenerateFloorOverSeeds)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainGenerateFloorOverSeeds)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
