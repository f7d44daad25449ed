#pragma once
// What the fuzz targets start from: the shipped scenarios, compiled from their sources in
// data/scenarios as the build compiles them, games begun on them, and the edits an input makes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "context/game.h"
#include "context/silent_port.h"
#include "persist/savegame_format.h"

namespace varnholt::fuzzing {

// The four files of a scenario, as bytes (scenarios that share a file share its bytes).
struct ScenarioFiles {
    std::string_view module, map, monsters, items;
};

// Scenario k (1..13 in the order of the scenario selection).
const ScenarioFiles& ShippedScenario(int k);

// The silent port, keeping which timers run: the rules ask, and the games played on go on by them.
class QuietPort final : public SilentPort {
public:
    void StartTimer(TimerId timer, int) override { running_[static_cast<std::size_t>(timer)] = true; }
    void StopTimer(TimerId timer) override { running_[static_cast<std::size_t>(timer)] = false; }
    bool TimerRunning(TimerId timer) const override { return running_[static_cast<std::size_t>(timer)]; }

private:
    bool running_[static_cast<std::size_t>(TimerId::Count)]{};
};

// A game on a quiet port that writes no file (its user folder is never used).
struct QuietGame {
    QuietPort port;
    Game game{port, std::make_unique<SeededRandom>(20240611), Folders{"/nonexistent", "/nonexistent"}};
    QuietGame() { game.generalDataWritable = false; }
};

// Reads the scenario's files into the game as the game's loader does, with its checks. Returns an
// empty string, else why the game refuses them. The item file of scenario k is taken as already
// decoded (it is 14 MB; the scenario file target damages it).
std::string LoadScenario(Game& game, int k, std::string_view module, std::string_view map, std::string_view monsters);

// Begins the loaded scenario as the new game route does: lord `human` (if in play) is the player's,
// the others the computer's; the opening spawns and site updates.
void BeginGame(Game& game, int human);

// Plays on a few steps: the map redraw, turn hand-overs (with the computer lords' steps and any
// battle to its end), and the current lord's hero in a dungeon for a few rooms.
void PlayOn(Game& game);
// The hero walks the dungeon it is in for a few rooms, fighting what it meets.
void WalkDungeon(Game& game);

// Scenario k begun and played a few turns, as a savegame's two files.
const SavegameBytes& SavedGame(int k);

// Files changed by 6-byte edits: byte 0 picks the file (bits 0 and 1, modulo the count) and the
// kind of edit (bit 2: resize the file to the offset modulo its size + 1024, else set one byte);
// bytes 1..4 are the offset (little-endian), byte 5 the value. Only a file an edit changes is copied.
class EditedFiles {
public:
    EditedFiles(std::vector<std::string_view> files, const uint8_t* edits, std::size_t size);
    std::string_view operator[](std::size_t i) const { return views_[i]; }

private:
    std::vector<std::string_view> views_;
    std::vector<std::string> copies_;
};

}  // namespace varnholt::fuzzing
