#pragma once
// The theme of a scenario as the player sees it: the theme intro shown when a new game starts
// (with the keep rule of scenario 5), and the theme column of the campaign screen, which counts the
// theme's special troops and tokens and explains them on hover and right click.

#include "core/game.h"

#include <cstdint>

namespace varnholt {

inline constexpr int kKeepScenario = 5;
inline constexpr int32_t kKeepStartGold = 2500;
inline constexpr int32_t kKeepRange = 100;
inline constexpr const char* kDefaultWinning = "= Defeat all other lords.";
inline constexpr const char* kThemeHelpPicture = "m1_action_help.jpg";
inline constexpr const char* kThemeDefaultHover = "This is a theme specific display.";

enum class ThemeSlot { Troops, Tokens };

// Where the hover panel goes for each slot.
inline constexpr int kThemeHoverLeft = 560;
inline constexpr int kTokenHoverTop = 427;
inline constexpr int kTroopsHoverTop = 355;

// The intro of scenario 1..13; false for any other number.
bool ThemeIntroFor(int32_t scenario, ThemeIntroView& view);
// Scenario 5: every lord record 1..4, in play or not, starts with the Keep, 2500 gold and range 100.
void ApplyKeepRule(World& world);
// Fills TFIntro3 and shows it modally (scenario 5 applies the keep rule first). Numbers outside
// 1..13 show nothing.
void ShowThemeIntro(Game& game, int32_t scenario);
// TFIntro3's "Continue".
void ThemeIntroContinue(Game& game);

// Hides every slot, shows those of the current scenario with their pictures, then writes the counts.
void BuildThemeDisplay(Game& game);
// Writes the current lord's counts under the slots.
void UpdateThemeCounts(Game& game);
// The mouse entered a slot: its text goes into the hover panel, shown only with tool-tips on.
void ShowThemeHover(Game& game, ThemeSlot slot);
// A right mouse press on a slot: its help message, whatever the tool-tips switch says.
void ShowThemeHelp(Game& game, ThemeSlot slot);

} // namespace varnholt
