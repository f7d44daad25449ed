#pragma once
// The clocks of a running dungeon fight and the pause that holds them while a dialog is up. The
// fight (dungeon/combat) runs the clocks; the item screens, which open in the middle of a fight,
// hold them too, so the pause sits here below both.

#include <array>

#include "context/game.h"

namespace varnholt {

inline constexpr int kCooldownMs = 200;
inline constexpr int kOpponentBlowMs = 1300;
inline constexpr int kHeroFlashMs = 500;
inline constexpr int kOpponentFlashMs = 300;

inline constexpr std::array<TimerId, 4> kFightTimers{TimerId::FightCooldown, TimerId::OpponentBlow, TimerId::HeroFlash,
                                                     TimerId::OpponentFlash};

// The fight clocks stop while a refusal is shown and resume afterwards.
void PauseFight(Game& game);
void ResumeFight(Game& game);

// While it lives, the timers of a running fight stand still; a dialog opened during a fight uses it.
class FightPause {
public:
    explicit FightPause(Game& game);
    ~FightPause();
    FightPause(const FightPause&) = delete;
    FightPause& operator=(const FightPause&) = delete;

private:
    Game& game_;
    bool paused_ = false;
};

}  // namespace varnholt
