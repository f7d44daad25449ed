#include "events/sites.h"

namespace varnholt {

void UpdateSites(Game&) {}

}  // namespace varnholt
