#pragma once
// The start values of a new game and the difficulty choice that follows the scenario choice.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kTutorialRefusal = "Sorry, during the tutorial this is not possible.";
inline constexpr const char* kDifficultyTitle = "Difficulty level";
inline constexpr const char* kDifficultyText =
    "Please choose the difficulty level. More will become unlocked the more new maps you win.";

inline constexpr int32_t kStartGold = 1000;
inline constexpr int32_t kStartCastleRange = 5;
inline constexpr int32_t kStartSoldiers = 4;

// Start values of every lord, army and hero record (lords 1..4, in play or not) and of the shared
// tables. Runs after the scenario files are read, so its faction names replace the map file's.
void ApplyNewGameDefaults(World& world);

// Lord property 1 greater than 0.
bool LordInPlay(const World& world, int lord);
// Gives every lord in play the difficulty value.
void SetDifficultyOfLordsInPlay(World& world, int32_t value);

// The difficulty screen's level k button: picture by whether the level is enabled.
bool DifficultyButtonEnabled(const Game& game, int level);
const char* DifficultyButtonPicture(const Game& game, int level);
// Before the difficulty screen opens: no level chosen yet.
void PrepareDifficultyChoice(Game& game);
// The difficulty screen is closing: after a choice it may; without one (Escape) the player goes back
// to the scenario selection, except during the tutorial, which needs a level.
bool LeaveDifficultyChoice(Game& game);
// Level k pressed: every lord in play gets its value and the screen closes.
void ChooseDifficulty(Game& game, int level);

}  // namespace varnholt
