// Loads a damaged game and plays on. A shipped scenario, or a savegame of a game begun on it, is
// changed as the input says and read as the game reads it; when the game accepts it, the rules run
// a few steps on it (the map redraw, turn hand-overs with the computer lords' steps and battles, a
// hero in a dungeon), so that faults which show only after a load are found too.
//
// Input: byte 0 picks the scenario (modulo 13), whether its savegame is damaged (bit 4; else its
// module, map and monster files) and the player's lord (bits 5 and 6). The rest are 6-byte edits
// of those files (see EditedFiles).

#include <cstddef>
#include <cstdint>
#include <memory>

#include "persist/savegame.h"
#include "shipped_games.h"
#include "world/scenario_table.h"

using namespace varnholt;
using namespace varnholt::fuzzing;

// A smaller quarantine than the sanitizer's default: the target allocates megabytes per run, and
// memory handed back soon is memory that need not be mapped afresh.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int scenario = data[0] % kScenarioCount + 1;
    const bool savegame = (data[0] & 0x10) != 0;
    const int human = (data[0] >> 5) % kLordCount + 1;
    auto q = std::make_unique<QuietGame>();
    Game& game = q->game;

    if (savegame) {
        // As LoadGame: a reset world takes what the files hold (the game is new, so nothing else is lost).
        const SavegameBytes& saved = SavedGame(scenario);
        EditedFiles files({saved.ints, saved.texts}, data + 1, size - 1);
        ResetWorld(game.world);
        if (!DecodeSavegame(files[0], files[1], game.world).empty()) return 0;
        game.world.floorReady = game.world.dungeonActive == 1;
        if (game.world.dungeonActive == 1) {
            ResumeLoadedDungeon(game);
            WalkDungeon(game);
        }
    } else {
        const ScenarioFiles& shipped = ShippedScenario(scenario);
        EditedFiles files({shipped.module, shipped.map, shipped.monsters}, data + 1, size - 1);
        if (!LoadScenario(game, scenario, files[0], files[1], files[2]).empty()) return 0;
        BeginGame(game, human);
    }
    PlayOn(game);
    return 0;
}
