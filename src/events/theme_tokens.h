#pragma once
// The themes built on collected tokens: the dragon pass (scenario 1), the dwarves and their mines (3),
// the cauldrons of doom (6), the elvish river (7), the dark altar (8) and the gate of hell (12).

#include "frame/game.h"

namespace varnholt {

// The current lord's army has entered the token theme site `site`.
void EnterTokenThemeSite(Game& game, int site);
// One roll for a theme find (dragon eggs, blood vials, the bow, remains) for lord `lord`.
void RollTokenThemeFind(Game& game, int lord);

}  // namespace varnholt
