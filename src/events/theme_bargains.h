#pragma once
// The themes of duels, battles and bargains: the orc camps (scenario 2), the Arena Of Kings (4), the
// graveyards (9), the Eldest (10), the demons (11) and Morduls Citadel (13).

#include "frame/game.h"

namespace varnholt {

// The current lord's army has entered the bargain theme site `site`.
void EnterBargainThemeSite(Game& game, int site);
// The current lord won the battle against the defender of theme site `site`.
void BargainThemeBattleWon(Game& game, int site);
// The demons' reward after a town was pillaged in scenario 11.
void GrantDemonsReward(Game& game);

}  // namespace varnholt
