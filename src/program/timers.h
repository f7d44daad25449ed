#pragma once
// One entry point for every timer tick: the port's clocks call it, the rules decide what a tick does.
// Every handler first tests the state it depends on, because ticks also arrive while a dialog is open.
// After the tick the turn goes on if the tick ended it.

#include "context/game.h"

namespace varnholt {

void HandleTick(Game& game, TimerId timer);

}  // namespace varnholt
