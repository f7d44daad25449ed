#pragma once
// What the campaign answers for the layers below it: the players' actions.

#include "context/hooks.h"

namespace varnholt {

void InstallCampaignHooks(GameHooks& hooks);

}  // namespace varnholt
