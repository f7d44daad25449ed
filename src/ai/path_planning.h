#pragma once
// Where a computer lord's army goes: every field scored by its value and its distance, the best one
// as destination, and a flood fill outward from the destination that finds the army's next step.

#include <cstdint>
#include <optional>

#include "context/game.h"

namespace varnholt {

struct FieldPosition {
    int x = 0;
    int y = 0;
};

struct Destination {
    int x = 0;
    int y = 0;
    int32_t score = 0;
};

inline constexpr int kPlanningRounds = 10000;

// Fills the world's field scores for the current lord.
void ScoreFields(Game& game);
// The enterable field with the greatest score of at least 0; among equal scores the last in the
// scan by column, then row. None when every score is negative.
std::optional<Destination> ChooseDestination(const World& world);
// The flood fill from the destination into the world's open and closed lists.
void PlanPath(Game& game, const Destination& destination);
// The army's neighbour (up, right, down, left) with the smallest planned cost of 1 or more.
std::optional<FieldPosition> ChooseStep(const World& world);

}  // namespace varnholt
