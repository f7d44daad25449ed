// The computer lords: one decision step, one whole game turn of four computer lords, and whole
// simulated games on the first shipped scenario (game turns per second as a counter). Compare a
// game turn with forty-four steps: the turn should cost little more than its steps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "ai/computer_turn.h"
#include "campaign/turn_cycle.h"
#include "program/game_hooks.h"
#include "program/timers.h"
#include "sim/headless_port.h"
#include "sim/sim_game.h"
#include "world/properties.h"

namespace {

using namespace varnholt;

// Four computer lords in the corners of a land map with spawns and a few cities, half-built castles
// and some troops, so that every rule of the step has something to weigh.
struct Campaign {
    sim::HeadlessPort port;
    Game game{port, std::make_unique<SeededRandom>(1), Folders{}};

    Campaign() {
        InstallGameHooks(game);
        World& w = game.world;
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y) w.field(x, y)[field::kTerrainClass] = (x * 7 + y * 3) % 11 == 0 ? 0 : 1;
        constexpr int hitPoints[] = {0, 10, 8, 6, 6};
        for (int type = 1; type <= 4; ++type)
            w.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = hitPoints[type];
        const int corners[4][2] = {{2, 2}, {9, 2}, {2, 9}, {9, 9}};
        for (int l = 1; l <= kLordCount; ++l) {
            Record& r = w.lords[l];
            r[lord::kInPlay] = 1;
            r[lord::kController] = lord::kComputer;
            r[lord::kCastleX] = corners[l - 1][0];
            r[lord::kCastleY] = corners[l - 1][1];
            r[lord::kCastleRange] = l % 2 == 0 ? 99 : 5;
            r[lord::kWalls] = 1;
            r[lord::kBarracks] = 1;
            w.field(corners[l - 1][0], corners[l - 1][1])[field::kTerrainClass] = 1;
            w.field(corners[l - 1][0], corners[l - 1][1])[field::kOwner] = l;
            w.armies[l][army::kInPlay] = 1;
            w.armies[l][army::kSoldiers] = 4 + l;
        }
        for (int s = 1; s <= kSpawnSlots; ++s) {
            w.spawns[s][spawn::kActive] = 1;
            w.spawns[s][spawn::kKind] = s % 5 + 1;
            w.spawns[s][spawn::kX] = s + 2;
            w.spawns[s][spawn::kY] = 5;
        }
        for (int s = 1; s <= 4; ++s) {
            w.sites[s][site::kActive] = 1;
            w.sites[s][site::kKind] = 1;
            w.sites[s][site::kX] = 2 * s + 1;
            w.sites[s][site::kY] = 7;
            w.sites[s][site::kFirstGarrison] = 2;
        }
        Reset();
    }
    // Every army back home with its moves, so each run plans from the same place.
    void Reset() {
        World& w = game.world;
        for (int l = 1; l <= kLordCount; ++l) {
            w.armies[l][army::kX] = w.lords[l][lord::kCastleX];
            w.armies[l][army::kY] = w.lords[l][lord::kCastleY];
            w.armies[l][army::kMovesLeft] = 4;
        }
        w.currentLord = 4;
    }
};

void BM_ComputerTurnStep(benchmark::State& state) {
    Campaign c;
    c.game.world.currentLord = 2;
    for (auto _ : state) {
        state.PauseTiming();
        c.Reset();
        c.game.world.currentLord = 2;
        state.ResumeTiming();
        ComputerTurnStep(c.game);
    }
}
BENCHMARK(BM_ComputerTurnStep);

// One game turn: the hand-over through four computer lords, each playing its steps.
void BM_AllComputerGameTurn(benchmark::State& state) {
    Campaign c;
    for (auto _ : state) {
        state.PauseTiming();
        c.Reset();
        state.ResumeTiming();
        for (int l = 0; l < kLordCount; ++l) EndTurnNow(c.game);
    }
}
BENCHMARK(BM_AllComputerGameTurn);

// Whole games of the first shipped scenario, up to 100 game turns each.
void BM_SimulatedGames(benchmark::State& state) {
    const std::filesystem::path data(VARNHOLT_BUILD_DATA_DIR);
    if (!std::filesystem::exists(data / "dragonhoard.mod")) {
        state.SkipWithError("the shipped scenarios are not built");
        return;
    }
    uint32_t seed = 1;
    int64_t turns = 0;
    for (auto _ : state) {
        sim::GameSetup setup{"dragonhoard", seed++, 100, 5};
        turns += sim::PlayGame(Folders{data, data, data}, setup).turns;
    }
    state.counters["game_turns_per_second"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedGames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
