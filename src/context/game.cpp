/*
 * Sets up a new game's world, random sources and page address.
 */
#include "context/game.h"

#include "context/game_page.h"

#include <utility>

namespace varnholt {

// The page address reads this->folders because the parameter has already been moved from.
Game::Game(Port& port, std::unique_ptr<RandomSource> random, Folders folders)
    : worldStorage_(std::make_unique<World>()),
      random_(std::move(random)),
      cosmetic_(std::make_unique<SeededRandom>(ClockSeed())),
      port(port),
      world(*worldStorage_),
      folders(std::move(folders)),
      website(ReadmeAddress(this->folders.data)) {}

}  // namespace varnholt
