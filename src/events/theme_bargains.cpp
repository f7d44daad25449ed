#include "events/theme_bargains.h"

namespace varnholt {

void EnterBargainThemeSite(Game&, int) {}
void BargainThemeBattleWon(Game&, int) {}
void GrantDemonsReward(Game&) {}

}  // namespace varnholt
