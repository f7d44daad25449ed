#pragma once
// What the map events answer for the layers below them: a battle won at a site, the theme's find
// after a won dungeon fight, and the hidden dungeon trigger of the two-choice dialog.

#include "context/hooks.h"

namespace varnholt {

void InstallEventHooks(GameHooks& hooks);

}  // namespace varnholt
