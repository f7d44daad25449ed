#pragma once
// Choosing and placing the pictures of the campaign map.

#include "context/game.h"
#include "context/map_view.h"

namespace varnholt {

// Redraws the map into game.map: with highlight the current army's field and those of its four
// neighbours it can step onto (land within the castle's range) show their highlighted pictures
// (never during a computer lord's turn); nearOnly redraws only the fields within two steps of the
// current army (during a computer turn only the army's own field). Castles are placed every time.
void RedrawMap(Game& game, bool highlight, bool nearOnly);
// The human lord the status panel shows (0: none yet): the current lord when human; during a
// computer lord's turn the human whose battle is showing, else the human shown before. A computer
// lord's values never reach the panel.
int StatusPanelLord(const Game& game);
// The status panel for that lord.
void UpdateStatusPanel(Game& game);
// One spawn slot's or site's icon, after a rule changed it.
void RefreshSpawnIcon(Game& game, int slot);
void RefreshSiteIcon(Game& game, int site);

}  // namespace varnholt
