#pragma once
// Tick rules of the message dialogs: the tutorial hand of the choice dialog and the wait screen.

#include <string>

#include "frame/game.h"

namespace varnholt {

inline constexpr int kWaitDotsMs = 100;
inline constexpr int kWaitMinimumMs = 3000;
inline constexpr int kWaitMaxDots = 6;
inline constexpr const char* kWaitTitle = "Creating random dungeon";

// TFMessage7's hand blinks while the tutorial runs; the timer stops itself when it does not.
void OnChoiceTutorialTick(Game& game);

// Starts the wait screen's two clocks with a fresh dot row.
void StartWaitScreen(Game& game);
void OnWaitScreenTick(Game& game, TimerId timer);
std::string WaitDotsText(const Game& game);

}  // namespace varnholt
