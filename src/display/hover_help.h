#pragma once
// Hover hints of the campaign screen: a short text in the hover panel next to the control under
// the mouse, shown only with the tool-tips switch on. A numbered hint is not shown again while it
// is the last one shown; it hides itself after two seconds.

#include <string>

#include "context/game.h"
#include "display/campaign_controls.h"

namespace varnholt {

inline constexpr int kHoverHideMs = 2000;

// Shows the control's hint; the hourglass has none.
void ShowHoverHint(Game& game, CampaignControl control);
// Hides the hover panel (and the battle's hint panel).
void HideHelpPanels(Game& game);
// The mouse moved over the screen's background: the panels hide and every hint may show again.
void OnHoverBackground(Game& game);
// Every command starts by forgetting the last hint and hiding the panels.
void ResetHoverHelp(Game& game);
void OnHoverHintTimer(Game& game);

}  // namespace varnholt
