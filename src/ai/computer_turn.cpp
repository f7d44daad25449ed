#include "ai/computer_turn.h"

namespace varnholt {

void ComputerTurnStep(Game&) {}

}  // namespace varnholt
