/*
 * Sets up a Game around a heap-allocated World; `world` is a reference into worldStorage_, which
 * must therefore be initialised first.
 */
#include "core/game.h"

#include <utility>

namespace varnholt {

Game::Game(Port& port, std::unique_ptr<RandomSource> random, Folders folders)
    : worldStorage_(std::make_unique<World>()),
      random_(std::move(random)),
      port(port),
      world(*worldStorage_),
      folders(std::move(folders)) {}

}  // namespace varnholt
