#pragma once
// Starting the armies' battles. The battle itself is not built yet: these calls are where the field
// entry hands over, and until then they do nothing.

#include "frame/game.h"

namespace varnholt {

// The real-time battle on the campaign screen, the human lord's army as the player side.
void StartBattle(Game& game, int playerArmy, int enemyArmy);
// The battle between two computer lords, resolved at once; the mover first.
void RunAutomaticBattle(Game& game, int mover, int holder);
// After a castle has fallen or a lord was eliminated: has someone won, or has the player lost?
void CheckGameEnd(Game& game);

}  // namespace varnholt
