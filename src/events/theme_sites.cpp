#include "events/theme_sites.h"

namespace varnholt {

void EnterThemeSite(Game&, int) {}
void ThemeSiteBattleWon(Game&, int) {}
void DungeonThemeFind(Game&, int) {}
void DemonsPillageReward(Game&) {}

}  // namespace varnholt
