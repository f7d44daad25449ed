#pragma once
// The wait screen (WaitMessage) while a dungeon floor is generated: its dots and its two clocks.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kWaitDotsMs = 100;
inline constexpr int kWaitMinimumMs = 3000;
inline constexpr int kWaitMaxDots = 6;
inline constexpr const char* kWaitTitle = "Creating random dungeon";

// Starts the wait screen's two clocks with no dots yet and the floor not ready.
void StartWaitScreen(Game& game);
// The dots grow; the floor is generated until it is ready, and once it is and the minimum time has
// passed, the hero is placed and the dungeon screen opens.
void OnWaitScreenTick(Game& game, TimerId timer);
std::string WaitDotsText(const Game& game);

}  // namespace varnholt
