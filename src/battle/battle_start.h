#pragma once
// Starting the armies' battles: the battle the player fights on the campaign screen, and the
// battles between computer armies that are resolved at once.

#include "context/game.h"

namespace varnholt {

// An automatic battle ends after this many rounds at the latest, both armies sent home.
inline constexpr int kLastAutoBattleRound = 1001;

// The real-time battle on the campaign screen, the human lord's army as the player side. For a
// neutral army (0) the caller has set the enemy side's neutral picture and event site.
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
