#pragma once
// A fresh game on a fake port, a seeded generator and a temporary user folder.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "frame/game.h"
#include "support/fake_port.h"

namespace varnholt::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("varnholt-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestGame {
    explicit TestGame(std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(1234))
        : game(port, std::move(random), Folders{home.path(), home.path()}) {}

    FakePort port;
    TempFolder home;
    Game game;
};

}  // namespace varnholt::testing
