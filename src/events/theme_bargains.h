#pragma once
// The themes of duels, battles and bargains: the orc camps (scenario 2), the Arena Of Kings (4), the
// graveyards (9), the Eldest (10), the demons (11) and Morduls Citadel (13).

#include <cstdint>

#include "context/game.h"

namespace varnholt {

// The current lord's army has entered the bargain theme site `site`.
void EnterBargainThemeSite(Game& game, int site);
// The current lord won the battle against the defender of theme site `site`.
void BargainThemeBattleWon(Game& game, int site);
// The demons' reward after a town was pillaged in scenario 11.
void GrantDemonsReward(Game& game);

// The single themes behind the two entry points above.

inline constexpr int32_t kArenaGrandChampion = 8;
inline constexpr int32_t kArenaPrizePerRank = 375;

// The arena's rank names, "Novice" (0) to "Grand Champion" (8); a rank outside is shown as the
// nearest of them.
const char* ArenaRankName(int32_t rank);
// The arena's opponent for a fighter of `rank`: a present monster of level rank + 3, weighted by its
// encounter class; monster 0 when there is none.
int DrawArenaOpponent(Game& game, int32_t rank);

void EnterOrcCamp(Game& game, int site);
void OrcCampDestroyed(Game& game, int site);
void EnterArena(Game& game, int site);
void EnterGraveyard(Game& game, int site);
void CurseLifted(Game& game, int site);
void EnterEldest(Game& game, int site);
void EnterCitadel(Game& game, int site);
void CitadelStormed(Game& game, int site);

}  // namespace varnholt
