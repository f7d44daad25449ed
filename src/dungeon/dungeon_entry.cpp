#include "dungeon/dungeon_entry.h"

namespace varnholt {

void EnterDungeon(Game&) {}

}  // namespace varnholt
