#include "events/sites.h"

namespace varnholt {

void UpdateSites(Game&) {}
void EnterSiteField(Game&) {}

}  // namespace varnholt
