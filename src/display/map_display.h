#pragma once
// Choosing and placing the pictures of the campaign map.

#include "core/map_view.h"
#include "core/game.h"

namespace varnholt {

// Manhattan distance between two fields.
int32_t StepDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Redraws the map into game.map: with highlight the current army's field and its four neighbours
// show their highlighted pictures (never during a computer lord's turn); nearOnly redraws only the
// fields within two steps of the current army (during a computer turn only the army's own field).
void RedrawMap(Game& game, bool highlight, bool nearOnly);
// The status panel for the current lord, if that lord is human.
void UpdateStatusPanel(Game& game);
// One spawn slot's or site's icon, after a rule changed it.
void RefreshSpawnIcon(Game& game, int slot);
void RefreshSiteIcon(Game& game, int site);

// The picture of a spawn kind and of a site (by kind, owner and timer).
std::string SpawnIconName(int32_t kind);
std::string SiteIconName(const Record& site);
// The picture of lord l's army and castle on the map, and of its coat of arms.
std::string ArmyPictureName(int lord);
std::string CastlePictureName(int lord);
std::string FactionLogoName(int lord);

}  // namespace varnholt
