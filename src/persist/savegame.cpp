#include "persist/savegame.h"

#include <memory>

#include "core/dialogs.h"
#include "core/game.h"
#include "display/dungeon_display.h"
#include "persist/savegame_files.h"
#include "persist/savegame_format.h"

namespace varnholt {
namespace {

struct SlotFiles {
    std::filesystem::path ints;
    std::filesystem::path texts;
};

SlotFiles FilesOf(const Game& game, int slot) {
    const std::string base = SlotBaseName(slot);
    return {game.folders.UserFile(base + ".int"), game.folders.UserFile(base + ".str")};
}

}  // namespace

bool SaveGame(Game& game, int slot) {
    if (!IsSaveSlot(slot)) return false;
    const SlotFiles files = FilesOf(game, slot);
    const std::string error = WriteSavegameFiles(files.ints, files.texts, EncodeSavegame(game.world));
    if (error.empty()) return true;
    ShowFileError(game, "The game could not be saved in slot " + std::to_string(slot) + ": " + error +
                            ".\nThe slot still holds its previous game.");
    return false;
}

bool LoadGame(Game& game, int slot) {
    if (!IsSaveSlot(slot)) return false;
    const SlotFiles files = FilesOf(game, slot);
    std::string ints;
    std::string texts;
    std::string error = ReadFileOfSize(files.ints, kSavegameIntBytes, ints);
    if (error.empty()) error = ReadFileOfSize(files.texts, kSavegameStrBytes, texts);

    // The load works on a copy: what the files do not hold stays as a reset leaves it, and the
    // live world is replaced only once everything was read.
    std::unique_ptr<World> loaded;
    if (error.empty()) {
        loaded = std::make_unique<World>(game.world);
        ResetWorld(*loaded);
        if (std::string wrong = DecodeSavegame(ints, texts, *loaded); !wrong.empty())
            error = "\"" + files.ints.string() + "\" and \"" + files.texts.string() + "\": " + wrong;
    }
    if (!error.empty()) {
        ShowFileError(game, "The game in slot " + std::to_string(slot) + " cannot be loaded: " + error +
                                ".\nThe game goes on unchanged.");
        return false;
    }
    // A game saved inside a dungeon keeps its floor in the room grid.
    loaded->floorReady = loaded->dungeonActive == 1;
    game.world = std::move(*loaded);
    return true;
}

void ShowLoadedFloor(Game& game) {
    if (game.world.dungeonActive != 1 || game.world.gameOver) return;
    // The view still shows the game played before the load: no fight is running in a saved game.
    game.dungeon.fight.shown = false;
    game.dungeon.heroFlash = false;
    game.port.Refresh(Display::DungeonFight);
    DrawFloor(game);
}

void ResumeLoadedDungeon(Game& game) {
    World& w = game.world;
    if (w.dungeonActive != 1 || w.inDungeon || w.gameOver) return;
    w.dungeonClosed = false;
    w.inDungeon = true;
    ShowLoadedFloor(game);
    game.port.ShowModal(Screen::TForm3);
}

}  // namespace varnholt
