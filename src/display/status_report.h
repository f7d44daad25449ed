#pragma once
// The lord status report: a small window the cheat menu opens over itself. It shows one lord's state
// and the last decision of the computer lords, and follows every computer step and every automatic
// battle whether or not it is visible.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kStatusReportTitle = "AI test screen:";
inline constexpr const char* kUnknownAdvice = "?";

// The entries of the lord selector, lords 1..4.
const char* LordSelectorCaption(int lord);
// The advisor line for a strategy code; `target` is the lord an attack is aimed at.
std::string AdvisorLine(int32_t strategyCode, int32_t target);

// Fills the report for the selected lord and asks the screen to redraw.
void RefreshStatusReport(Game& game);
// The cheat menu's way in: lord 2 selected, refreshed, and the window shown until the player closes
// it. It is modal like the options and cheat screens under it, which already hold the game: a
// window beside them could take no clicks and would outlive them.
void ShowStatusReport(Game& game);
// The lord selector: a lord not in play puts the selector back; any other becomes the lord shown.
void SelectStatusLord(Game& game, int lord);
// The destination the last computer step chose.
void SetStatusDestination(Game& game, int32_t x, int32_t y, int32_t score);

}  // namespace varnholt
