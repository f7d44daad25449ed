#include "hero/fight_pause.h"

namespace varnholt {
namespace {

constexpr std::array<int, 4> kFightIntervals{kCooldownMs, kOpponentBlowMs, kHeroFlashMs, kOpponentFlashMs};

}  // namespace

void PauseFight(Game& game) {
    DungeonView& v = game.dungeon;
    if (v.fightPaused) return;
    for (std::size_t i = 0; i < kFightTimers.size(); ++i) {
        v.pausedTimers[i] = game.port.TimerRunning(kFightTimers[i]);
        game.port.StopTimer(kFightTimers[i]);
    }
    v.fightPaused = true;
}

void ResumeFight(Game& game) {
    DungeonView& v = game.dungeon;
    if (!v.fightPaused) return;
    v.fightPaused = false;
    if (!v.fight.shown) return;
    for (std::size_t i = 0; i < kFightTimers.size(); ++i)
        if (v.pausedTimers[i]) game.port.StartTimer(kFightTimers[i], kFightIntervals[i]);
}

// Only the outermost pause resumes: a potion drunk from the found screen's replace dialog nests them.
FightPause::FightPause(Game& game) : game_(game), paused_(!game.dungeon.fightPaused) {
    if (paused_) PauseFight(game_);
}
FightPause::~FightPause() {
    if (paused_) ResumeFight(game_);
}

}  // namespace varnholt
