#pragma once
// Choosing and placing the pictures of the campaign map.

#include "core/map_view.h"
#include "core/game.h"

namespace varnholt {

// Redraws the map into game.map: with highlight the current army's field and its four neighbours
// show their highlighted pictures (never during a computer lord's turn); nearOnly redraws only the
// fields within two steps of the current army (during a computer turn only the army's own field).
void RedrawMap(Game& game, bool highlight, bool nearOnly);
// The status panel for the current lord, if that lord is human.
void UpdateStatusPanel(Game& game);
// One spawn slot's or site's icon, after a rule changed it.
void RefreshSpawnIcon(Game& game, int slot);
void RefreshSiteIcon(Game& game, int site);

}  // namespace varnholt
