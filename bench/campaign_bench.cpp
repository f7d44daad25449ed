// The campaign map's redraws and a turn passing through four lords, on a port that does nothing.
// Compare within one run: a near-only redraw against a full one, and a full turn cycle against
// a full redraw (a hand-over redraws twice near the army).

#include <benchmark/benchmark.h>

#include <memory>

#include "campaign/turn_cycle.h"
#include "context/silent_port.h"
#include "display/map_display.h"
#include "program/game_hooks.h"
#include "world/properties.h"

namespace {

using namespace varnholt;

// Four human lords in the corners of a land map with coast tiles, spawns and sites on it.
struct Campaign {
    SilentPort port;
    Game game{port, std::make_unique<SeededRandom>(1), Folders{}};

    Campaign() {
        game.settings.autosave = false;  // measured without writing files
        InstallGameHooks(game);
        World& w = game.world;
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y) {
                w.field(x, y)[field::kTerrainClass] = 1;
                w.field(x, y)[field::kTileCode] = 100 + (x + y) % 20;
            }
        const int corners[4][2] = {{2, 2}, {9, 2}, {2, 9}, {9, 9}};
        for (int l = 1; l <= kLordCount; ++l) {
            w.lords[l][lord::kInPlay] = 1;
            w.lords[l][lord::kController] = lord::kHuman;
            w.lords[l][lord::kCastleX] = corners[l - 1][0];
            w.lords[l][lord::kCastleY] = corners[l - 1][1];
            w.armies[l][army::kInPlay] = 1;
            w.armies[l][army::kX] = corners[l - 1][0];
            w.armies[l][army::kY] = corners[l - 1][1];
            w.lords[l][lord::kEnemyWarningShown] = 1;
        }
        for (int s = 1; s <= kSpawnSlots; ++s) {
            w.spawns[s][spawn::kActive] = 1;
            w.spawns[s][spawn::kKind] = s % 5 + 1;
            w.spawns[s][spawn::kX] = s + 2;
            w.spawns[s][spawn::kY] = 5;
        }
        for (int s = 1; s <= kSiteCount; ++s) {
            w.sites[s][site::kActive] = 1;
            w.sites[s][site::kKind] = s % 3;
            w.sites[s][site::kX] = s;
            w.sites[s][site::kY] = 7;
        }
    }
};

void BM_RedrawMapFull(benchmark::State& state) {
    Campaign c;
    for (auto _ : state) {
        RedrawMap(c.game, true, false);
        benchmark::DoNotOptimize(c.game.map.fields.data());
    }
}
BENCHMARK(BM_RedrawMapFull);

void BM_RedrawMapNear(benchmark::State& state) {
    Campaign c;
    for (auto _ : state) {
        RedrawMap(c.game, true, true);
        benchmark::DoNotOptimize(c.game.map.fields.data());
    }
}
BENCHMARK(BM_RedrawMapNear);

void BM_TurnHandedOnThroughFourLords(benchmark::State& state) {
    Campaign c;
    for (auto _ : state)
        for (int i = 0; i < kLordCount; ++i) EndTurnNow(c.game);
}
BENCHMARK(BM_TurnHandedOnThroughFourLords);

}  // namespace

BENCHMARK_MAIN();
