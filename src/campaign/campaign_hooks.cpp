/*
 * Routes the applyAction hook to Apply, which carries out players' actions.
 */
#include "campaign/campaign_hooks.h"

#include "campaign/actions.h"

namespace varnholt {

void InstallCampaignHooks(GameHooks& hooks) { hooks.applyAction = &Apply; }

}  // namespace varnholt
