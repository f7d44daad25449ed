#pragma once
// What the campaign answers for the layers below it: the turn's hand-over after a battle and a
// computer lord's step onto a field.

#include "context/hooks.h"

namespace varnholt {

void InstallCampaignHooks(GameHooks& hooks);

}  // namespace varnholt
