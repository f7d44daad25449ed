#pragma once
// The events a dungeon room can hold. Not built yet: no event is chosen and none runs.

#include "frame/game.h"

namespace varnholt {

// The event code of a room that rolled an event (0 = none yet).
int ChooseRoomEvent(Game& game);
// Runs the event with this code in the hero's room.
void RunRoomEvent(Game& game, int code);
// An item an event hands out, or 0.
int EventItem(Game& game);

}  // namespace varnholt
