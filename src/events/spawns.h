#pragma once
// The map spawns: wood, iron, stone, travelling traders and dungeon entrances.

#include "frame/game.h"

namespace varnholt {

// Places and ages the spawns; `tick` counts a game turn down. Run at every game-turn start and
// when a new game begins. The spawns themselves are not built yet: nothing is placed.
void PlaceSpawns(Game& game, bool tick);
// The spawn on the field the current lord's army has just entered. Not built yet: nothing happens.
void EnterSpawnField(Game& game);

}  // namespace varnholt
