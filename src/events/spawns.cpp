#include "events/spawns.h"

namespace varnholt {

void PlaceSpawns(Game&, bool) {}

}  // namespace varnholt
