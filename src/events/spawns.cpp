#include "events/spawns.h"

namespace varnholt {

void PlaceSpawns(Game&, bool) {}
void EnterSpawnField(Game&) {}

}  // namespace varnholt
