#pragma once
// Starting the armies' battles. The battle itself is not built yet: these calls are where the field
// entry hands over, and until then they do nothing.

#include "frame/game.h"

namespace varnholt {

// The real-time battle on the campaign screen, the human lord's army as the player side.
void StartBattle(Game& game, int playerArmy, int enemyArmy);
// The battle between two computer lords, resolved at once; the mover first.
void RunAutomaticBattle(Game& game, int mover, int holder);
// A battle of a computer lord's army resolved at once: both sides are filled from the two army
// records (the first is the mover; army 0 is a neutral army such as a city garrison) and fought to
// the end; the survivors stay in the side records for the caller to write back.
void AutoBattle(Game& game, int firstArmy, int secondArmy);
// After a castle has fallen or a lord was eliminated: has someone won, or has the player lost?
void CheckGameEnd(Game& game);

}  // namespace varnholt
