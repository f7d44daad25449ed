#pragma once
// Right-clicking an army or a castle on the campaign map: the player's own, or a scout's report
// on an enemy lord (which needs a Scout camp).

#include <string>

#include "context/game.h"

namespace varnholt {

void ScoutArmyReport(Game& game, int lord);
void ScoutCastleReport(Game& game, int lord);
// A right click on lord l's army or castle picture; ignored unless the current lord is human.
void RightClickArmy(Game& game, int lord);
void RightClickCastle(Game& game, int lord);

// The report texts, as the scouts word them.
std::string ArmyReportText(const World& world, int lord);
std::string CastleReportText(const World& world, int lord);

}  // namespace varnholt
