#pragma once
// The computer lords' strategy ladder: each step a computer lord chooses what matters most now
// (defence, walls, barracks, a threat, range, an attack, its castle, troops) and whom it concerns.

#include <cstdint>

#include "events/sites.h"  // ScenarioNumber
#include "core/game.h"

namespace varnholt {

// Computer strategy codes (lord property 34).
namespace strategy {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kDefend = 10;          // an enemy army is near the castle: hire against it
inline constexpr int32_t kBuildWalls = 20;
inline constexpr int32_t kBuildBarracks = 25;
inline constexpr int32_t kCounterThreat = 30;   // an enemy army is stronger: hire against it
inline constexpr int32_t kBuildKeep = 40;
inline constexpr int32_t kAttack = 45;          // march on the weakest enemy castle in reach
inline constexpr int32_t kCompleteCastle = 50;
inline constexpr int32_t kBuildBowmaker = 52;
inline constexpr int32_t kBuildStables = 53;
inline constexpr int32_t kHire = 60;
}  // namespace strategy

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

// Helpers the field values and the status report share.
bool Built(const World& world, int l, int building);  // building 1..9

}  // namespace varnholt
