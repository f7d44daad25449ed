#include "events/sites.h"

namespace varnholt {

void UpdateSites(Game&) {}
void EnterSiteField(Game&) {}
void CityConquered(Game&, int) {}
void ThemeBattleWon(Game&, int) {}

}  // namespace varnholt
