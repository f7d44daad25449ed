#pragma once
// The rules of the cheat screen CheatsScreen: each button changes the current lord's treasury, refreshes
// the status panel and says "Done.".

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kCheatDone = "Done.";
inline constexpr int32_t kCheatGold = 1000;
inline constexpr int32_t kCheatResources = 100;

// "+ 1.000 gold".
void CheatAddGold(Game& game);
// "Some resources": honor, wood, iron, stone and gems.
void CheatAddResources(Game& game);
// "-1000 gold"; the treasury may go below zero.
void CheatTakeGold(Game& game);
// "Back to the game".
void CheatBack(Game& game);
// Shows the computer lords' status report over the cheat menu until the player closes it.
void CheatShowLordStatus(Game& game);

}  // namespace varnholt
