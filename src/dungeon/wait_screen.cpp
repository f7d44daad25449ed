/*
 * Drives the wait with two timers: the dots tick animates, retries floor generation and finally
 * places the hero, while the minimum tick just sets a flag. The hero therefore appears on a dots
 * tick, never directly on the minimum tick.
 */
#include "dungeon/wait_screen.h"

#include "dungeon/dungeon_entry.h"
#include "dungeon/floor_generation.h"

namespace varnholt {

void StartWaitScreen(Game& game) {
    game.world.floorReady = false;
    game.messages.waitDots = 0;
    game.messages.waitMinimumPassed = false;
    game.port.StartTimer(TimerId::WaitDots, kWaitDotsMs);
    game.port.StartTimer(TimerId::WaitMinimum, kWaitMinimumMs);
    game.port.Refresh(Display::WaitScreen);
}

void OnWaitScreenTick(Game& game, TimerId timer) {
    if (timer == TimerId::WaitMinimum) {
        game.messages.waitMinimumPassed = true;
        game.port.StopTimer(TimerId::WaitMinimum);
        return;
    }
    // Runs 0, 1, ... 6 and then back to 1, so the row is empty just before the first tick.
    game.messages.waitDots = game.messages.waitDots >= kWaitMaxDots ? 1 : game.messages.waitDots + 1;
    game.port.Refresh(Display::WaitScreen);
    // A call that finds no layout leaves the floor unready; the next tick tries again.
    if (!game.world.floorReady) GenerateFloor(game);
    if (!game.world.floorReady || !game.messages.waitMinimumPassed) return;
    PlaceHeroOnFloor(game);
}

std::string WaitDotsText(const Game& game) { return std::string(static_cast<std::size_t>(game.messages.waitDots), '.'); }

}  // namespace varnholt
