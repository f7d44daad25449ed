// The automatic battle of two large armies fought to the end, against filling the two sides alone:
// the rounds are what a computer lord's attack costs.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "context/silent_port.h"
#include "program/game_hooks.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Two computer lords with a hundred battalions of every kind each.
void SetUpArmies(World& w) {
    // Each pair is attack, then hit points, and row n holds unit type n + 1: type 9 reads row 8
    // and gets attack 30 and 20 hit points.
    constexpr int kStats[10][2] = {{6, 10}, {12, 8},  {8, 6},  {20, 6},  {8, 10},
                                   {6, 20}, {14, 12}, {10, 6}, {30, 20}, {16, 16}};
    for (int type = 1; type <= 10; ++type) {
        w.unitStats[static_cast<std::size_t>(type)][kUnitAttack] = kStats[type - 1][0];
        w.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = kStats[type - 1][1];
    }
    constexpr int kCommands[3][3] = {{1, 3, 1}, {1, 2, 1}, {3, 3, 3}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            w.playerCommands[row][column] = kCommands[row - 1][column - 1];
            w.computerCommands[row][column] = kCommands[row - 1][column - 1];
        }
    // Both armies stand on field (5, 5), away from their castles at (2, 2) and (3, 3). The lord's
    // number also picks the other troops: lord 2 gets unit type 7 of class 1, lord 3 type 8 of
    // class 2.
    for (int l : {2, 3}) {
        w.lords[l][lord::kInPlay] = 1;
        w.lords[l][lord::kController] = lord::kComputer;
        w.lords[l][lord::kCastleX] = w.lords[l][lord::kCastleY] = l;
        w.armies[l][army::kX] = w.armies[l][army::kY] = 5;
        for (int p = army::kSoldiers; p <= army::kOtherTroops; ++p) w.armies[l][p] = 100;
        w.armies[l][army::kOtherUnitType] = 5 + l;
        w.armies[l][army::kOtherUnitClass] = l - 1;
    }
}

// The port stays declared above the game: members are built in declaration order, and the game is
// constructed from the port.
struct BenchGame {
    SilentPort port;
    Game game{port, std::make_unique<SeededRandom>(99), Folders{}};
    BenchGame() {
        InstallGameHooks(game);
        SetUpArmies(game.world);
    }
};

void BM_AutoBattleToTheEnd(benchmark::State& state) {
    BenchGame bench;
    int64_t rounds = 0;
    for (auto _ : state) {
        AutoBattle(bench.game, 2, 3);
        benchmark::DoNotOptimize(bench.game.world.playerSide.counts);
        // Counts calls of AutoBattle, one per iteration, so the reported items per second are
        // battles, not rounds of fighting within one.
        ++rounds;
    }
    state.SetItemsProcessed(rounds);
}
BENCHMARK(BM_AutoBattleToTheEnd);

void BM_FillBothSides(benchmark::State& state) {
    BenchGame bench;
    World& w = bench.game.world;
    for (auto _ : state) {
        // The same pairing as the full battle, lord 2 against lord 3, so the two timings can be
        // set side by side.
        FillSide(w, w.playerSide, 2);
        FillSide(w, w.enemySide, 3);
        benchmark::DoNotOptimize(w.enemySide.counts);
    }
}
BENCHMARK(BM_FillBothSides);

}  // namespace
}  // namespace varnholt

BENCHMARK_MAIN();
