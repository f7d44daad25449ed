#pragma once
// Help mode of the campaign screen: a right click on a control of the panels explains it.

#include "context/game.h"
#include "display/campaign_controls.h"

namespace varnholt {

// Shows the control's help (the Move button's by whether it reads "Scout").
void ShowControlHelp(Game& game, CampaignControl control);

}  // namespace varnholt
