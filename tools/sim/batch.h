#pragma once
// A batch of all-computer games, played on one thread or several. Game i of a batch always uses
// seed first + i - 1 and a world of its own, so the results do not depend on how many threads play.

#include <functional>
#include <vector>

#include "files/folders.h"
#include "sim/sim_game.h"

namespace varnholt::sim {

// Called on the caller's thread once per game, in game order (number 1, 2, ...), as soon as that
// game and every game before it are done. Returning false stops the batch: no further game starts.
using GameReport = std::function<bool(int number, const GameSetup& setup, const GameResult& result)>;

// Plays `games` games from `setup` (its seed is the first game's) on `jobs` threads and returns
// the results in game order; a stopped batch returns only the games reported.
std::vector<GameResult> PlayBatch(const Folders& folders, const GameSetup& setup, int games, bool checkEveryStep,
                                  int jobs, const GameReport& report);

}  // namespace varnholt::sim
