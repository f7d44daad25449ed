#include "battle/battle_start.h"

namespace varnholt {

void StartBattle(Game&, int, int) {}
void RunAutomaticBattle(Game&, int, int) {}
void AutoBattle(Game&, int, int) {}
void CheckGameEnd(Game&) {}

}  // namespace varnholt
