#include "persist/savegame.h"

#include <filesystem>
#include <memory>
#include <system_error>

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

SlotFiles FilesNamed(const Game& game, const std::string& base) {
    return {game.folders.UserFile(base + ".int"), game.folders.UserFile(base + ".str")};
}

SlotFiles FilesOf(const Game& game, int slot) { return FilesNamed(game, SlotBaseName(slot)); }

SlotFiles FilesOf(const Game& game, Autosave which) {
    return FilesNamed(game, which == Autosave::Newest ? kAutosaveBaseName : kPreviousAutosaveBaseName);
}

// Reads a pair of savegame files into a fresh world that replaces the live one only when both were
// read whole and made sense; else the error dialog names the file and `what` ("the game in slot 2").
bool LoadFiles(Game& game, const SlotFiles& files, const std::string& what) {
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
        ShowFileError(game, what + " cannot be loaded: " + error + ".\nThe game goes on unchanged.");
        return false;
    }
    // A game saved inside a dungeon keeps its floor in the room grid.
    loaded->floorReady = loaded->dungeonActive == 1;
    game.world = std::move(*loaded);
    return true;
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
    return LoadFiles(game, FilesOf(game, slot), "The game in slot " + std::to_string(slot));
}

bool WriteAutosave(Game& game) {
    if (!game.settings.autosave) return true;
    const SlotFiles newest = FilesOf(game, Autosave::Newest);
    const SlotFiles previous = FilesOf(game, Autosave::Previous);
    // The newest pair becomes the previous one whole or not at all: a pair missing either file is
    // left where it is and overwritten below.
    std::error_code ec;
    if (FileOpens(newest.ints) && FileOpens(newest.texts)) {
        std::filesystem::rename(newest.ints, previous.ints, ec);
        if (!ec) std::filesystem::rename(newest.texts, previous.texts, ec);
    }
    const std::string error = WriteSavegameFiles(newest.ints, newest.texts, EncodeSavegame(game.world));
    if (error.empty()) return true;
    ShowFileError(game, "The autosave could not be written: " + error + ".\nThe game goes on.");
    return false;
}

bool AutosaveExists(const Game& game, Autosave which) {
    const SlotFiles files = FilesOf(game, which);
    return FileOpens(files.ints) && FileOpens(files.texts);
}

bool LoadAutosave(Game& game, Autosave which) {
    return LoadFiles(game, FilesOf(game, which), which == Autosave::Newest ? "The autosave" : "The previous autosave");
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
