#include "dungeon/room_events.h"

namespace varnholt {

int ChooseRoomEvent(Game&) { return 0; }
void RunRoomEvent(Game&, int) {}
int EventItem(Game&) { return 0; }

}  // namespace varnholt
