#pragma once
// The computer lords' strategy ladder: each step a computer lord chooses what matters most now
// (defence, walls, barracks, a threat, range, an attack, its castle, troops) and whom it concerns.

#include <cstdint>

#include "context/game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {

struct StrategyChoice {
    int32_t strategy = strategy::kNone;
    int32_t priority = 0;
    int32_t target = 0;  // a lord 1..4, 0 = none
};

// Runs the ladder for lord l and returns the choice; changes nothing.
StrategyChoice ChooseStrategy(const Game& game, int l);

// Stores the choice in lord l's record: the strategy, and the target lord as building goal for the
// strategies aimed at a lord (defence, threat, attack), 0 otherwise.
void StoreStrategy(World& world, int l, const StrategyChoice& choice);

// Carries out strategy s for lord l (build or hire); `target` is the lord a hire is weighed against.
void ActOnStrategy(Game& game, int l, int32_t s, int32_t target);

}  // namespace varnholt
