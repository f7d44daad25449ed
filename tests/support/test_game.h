#pragma once
// A fresh game on a fake port, a seeded generator and a temporary user folder, with every hook
// filled as the program fills it.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "context/game.h"
#include "program/game_hooks.h"
#include "support/fake_port.h"
#include "support/temp_folder.h"

namespace varnholt::testing {

struct TestGame {
    explicit TestGame(std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(1234))
        : game(port, std::move(random), Folders{home.path(), home.path(), home.path()}) {
        InstallGameHooks(game);
    }

    FakePort port;
    TempFolder home;
    Game game;
};

}  // namespace varnholt::testing
