#pragma once
// The rules of the scenarios' themes: their sites on the map, the victory after a battle at one, the
// finds in a dungeon and the demons' reward for a pillaged town. The theme is chosen by the scenario
// number; the token themes live in theme_tokens.h, the duel, battle and bargain themes in
// theme_bargains.h.

#include "context/game.h"

namespace varnholt {

// The current lord's army has entered theme site `site` (kind below 0).
void EnterThemeSite(Game& game, int site);
// The current lord won the battle against the neutral defender of theme site `site`.
void ThemeSiteBattleWon(Game& game, int site);
// One roll for a theme find for lord `lord` (after a won dungeon fight, or an automatic dungeon reward).
void DungeonThemeFind(Game& game, int lord);
// The demons reward a pillaged town (scenario 11).
void DemonsPillageReward(Game& game);

}  // namespace varnholt
