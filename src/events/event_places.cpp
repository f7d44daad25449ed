#include "events/event_places.h"

namespace varnholt {

void EnterEventPlace(Game&, int) {}

}  // namespace varnholt
