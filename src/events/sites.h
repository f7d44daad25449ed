#pragma once
// The map sites: cities, event places and theme sites.

#include "frame/game.h"

namespace varnholt {

// The game-turn update of every site (timers, taxes, markets). The sites' rules are not built yet:
// nothing changes.
void UpdateSites(Game& game);
// The site on the field the current lord's army has just entered. Not built yet: nothing happens.
void EnterSiteField(Game& game);

// After the current lord's army beat the neutral defender of a site: a city's conquest choice, or
// the theme's victory at a theme site. Not built yet: nothing happens.
void CityConquered(Game& game, int site);
void ThemeBattleWon(Game& game, int site);

}  // namespace varnholt
