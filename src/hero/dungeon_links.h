#pragma once
// The few calls into the dungeon screen's rules that items and room events make, kept in one place.

#include "core/game.h"

namespace varnholt {

// The status column and backpack row of the dungeon screen.
void RefreshHeroPanel(Game& game);
// The whole floor, then the hero panel.
void RefreshFloor(Game& game);
// Health bonus of every hero from its backpack; health capped at the new maximum.
void RecomputeHealth(Game& game);
// The hero portrait shows the struck picture for a moment.
void FlashHeroHit(Game& game);
// The outcome of a fight by the hero's and the opponent's health (death ends the run).
void SettleFight(Game& game);
// The room's treasure after a won fight or an event's reward.
void CollectTreasure(Game& game);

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
