#pragma once
// The theme column of the campaign screen: it counts the special troops and tokens of the scenario's
// theme and explains them on hover and right click.

#include "context/game.h"

#include <cstdint>

namespace varnholt {

inline constexpr const char* kThemeHelpPicture = "m1_action_help.jpg";
inline constexpr const char* kThemeDefaultHover = "This is a theme specific display.";

enum class ThemeSlot { Troops, Tokens };

// Where the hover panel goes for each slot.
inline constexpr int kThemeHoverLeft = 560;
inline constexpr int kTokenHoverTop = 427;
inline constexpr int kTroopsHoverTop = 355;

// Hides every slot, shows those of the current scenario with their pictures, then writes the counts.
void BuildThemeDisplay(Game& game);
// Writes the current lord's counts under the slots.
void UpdateThemeCounts(Game& game);
// The mouse entered a slot: its text goes into the hover panel, shown only with tool-tips on.
void ShowThemeHover(Game& game, ThemeSlot slot);
// A right mouse press on a slot: its help message, whatever the tool-tips switch says.
void ShowThemeHelp(Game& game, ThemeSlot slot);

}  // namespace varnholt
