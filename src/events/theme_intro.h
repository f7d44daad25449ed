#pragma once
// The theme intro shown when a new game starts: the rules of the scenario's theme, its pictures and
// the winning condition, with the keep rule of scenario 5.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

inline constexpr int kKeepScenario = 5;
inline constexpr int32_t kKeepStartGold = 2500;
inline constexpr int32_t kKeepRange = 100;
inline constexpr const char* kDefaultWinning = "= Defeat all other lords.";

// The intro of scenario 1..13; false for any other number.
bool ThemeIntroFor(int32_t scenario, ThemeIntroView& view);
// Scenario 5: every lord record 1..4, in play or not, starts with the Keep, 2500 gold and range 100.
void ApplyKeepRule(World& world);
// Fills ThemeIntroScreen and shows it modally (scenario 5 applies the keep rule first). Numbers outside
// 1..13 show nothing.
void ShowThemeIntro(Game& game, int32_t scenario);
// ThemeIntroScreen's "Continue".
void ThemeIntroContinue(Game& game);

}  // namespace varnholt
