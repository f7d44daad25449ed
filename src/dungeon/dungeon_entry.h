#pragma once
// The hero's way into a dungeon from the campaign map, and the wait screen's hand-over to the
// dungeon screen.

#include "context/game.h"

namespace varnholt {

inline constexpr int kDungeonRations = 6;
inline constexpr int kDungeonShowMs = 1;

// The hero of the current lord enters the dungeon at the army's entrance: a fresh room grid, the
// hero healed and provisioned, the army's moves spent, then the wait screen while the floor is made
// and the run on the dungeon screen. The caller has already freed the entrance.
void EnterDungeon(Game& game);
// The floor is ready and the wait screen has shown long enough: the hero stands on the stairway,
// and the first floor of a run starts the run.
void PlaceHeroOnFloor(Game& game);
// The dungeon screen's 1 ms show timer: the wait screen closes and the dungeon screen opens.
void OnDungeonShowTick(Game& game);

}  // namespace varnholt
