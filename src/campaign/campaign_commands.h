#pragma once
// The commands of the campaign screen's left panel, and whether the screen may close.

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kMoveExplanation =
    "Click on one of the rectangles on the map to your right to move your army to this location.";
inline constexpr const char* kScoutExplanation =
    "If you right-click on an enemy army or castle you will get more information about its army strength or "
    "buildings.";

void CommandHire(Game& game);
void CommandBuild(Game& game);
void CommandOptions(Game& game);
void CommandMove(Game& game);

// Asked whenever the campaign screen is about to close: after the game's end it closes; during a
// battle it stays; otherwise the player is asked whether to quit the game.
bool CampaignMayClose(Game& game);

}  // namespace varnholt
