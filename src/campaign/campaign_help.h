#pragma once
// Help mode of the campaign screen: a right click on a control of the panels explains it.

#include "display/campaign_controls.h"
#include "core/game.h"

namespace varnholt {


// Shows the control's help; the Move command has none.
void ShowControlHelp(Game& game, CampaignControl control);

}  // namespace varnholt
