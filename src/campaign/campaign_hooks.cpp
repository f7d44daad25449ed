#include "campaign/campaign_hooks.h"

#include "campaign/field_entry.h"
#include "campaign/turn_cycle.h"

namespace varnholt {

void InstallCampaignHooks(GameHooks& hooks) {
    hooks.handTurnOn = &NextLord;
    hooks.enterField = &EnterField;
}

}  // namespace varnholt
