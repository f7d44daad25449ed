#include "persist/savegame.h"

#include <array>
#include <utility>

#include "context/dialogs.h"
#include "context/game.h"
#include "display/dungeon_display.h"
#include "files/atomic_file.h"
#include "files/general_data_file.h"
#include "persist/savegame_files.h"
#include "persist/savegame_format.h"

namespace varnholt {
namespace {

std::string SlotNamesBytes(const Game& game) {
    std::array<std::string, kSaveSlots> names{};
    for (int s = 1; s <= kSaveSlots; ++s) names[static_cast<std::size_t>(s - 1)] = game.saveScreen.row(s).description;
    return EncodeSlotNames(names);
}

// The save a kill or a failure left unfinished in some slot, if any.
int UnfinishedSlot(FileOps& ops, const Folders& folders) {
    for (int s = 1; s <= kSaveSlots; ++s)
        if (SaveUnfinished(ops, folders, s)) return s;
    return 0;
}

// The whole file when it is a regular file of exactly `size` bytes; nothing else (a folder, a FIFO or
// a device in its place is no autosave to keep).
bool ReadExactly(const std::filesystem::path& file, std::size_t size, std::string& out) {
    FileRead read = ReadRegularFile(file, size);
    if (read.outcome != FileReadOutcome::Read || read.bytes.size() != size) return false;
    out = std::move(read.bytes);
    return true;
}

// Loads a save's files into the world as LoadGame describes; `what` names them in the messages ("The
// game in slot 2"). `error` is set when the files cannot be loaded before they are read.
bool LoadFiles(Game& game, const SaveSlotFiles& files, const std::string& what, std::string error) {
    // What the files do not hold stays as a reset leaves it. The files are checked whole before the
    // world is touched; only a disk failing in the middle of the read can leave a game half-read,
    // which is then put away rather than played on.
    bool partlyRead = false;
    if (error.empty()) error = LoadSaveSlot(files, game.world, partlyRead);
    if (partlyRead) {
        ResetWorld(game.world);
        game.world.gameOver = true;
        ChangeTurn(game, TurnEvent::GameEnds);
        ShowFileError(game, what + " could not be read completely: " + error +
                                ".\nThe game in progress could not be kept either: please load another game or "
                                "start a new one.");
        return false;
    }
    if (!error.empty()) {
        ShowFileError(game, what + " cannot be loaded: " + error + ".\nThe game goes on unchanged.");
        return false;
    }
    // A game saved inside a dungeon keeps its floor in the room grid.
    game.world.floorReady = game.world.dungeonActive == 1;
    // A game is saved in its human lord's turn, and goes on from there.
    game.turn = TurnState{};
    return true;
}

const char* BaseNameOf(Autosave which) {
    return which == Autosave::Newest ? kAutosaveBaseName : kPreviousAutosaveBaseName;
}

}  // namespace

void RecoverSaves(Game& game, FileOps& ops) {
    RemoveLeftTemporaryFiles(ops, game.folders.user, {kSlotNamesFileName, kGeneralDataFileName});
    const std::string problem = RecoverSaveFiles(ops, game.folders);
    if (!problem.empty())
        ShowFileError(game, "A save that was stopped half-way could not be finished or undone: " + problem +
                                ".\nThe slot concerned cannot be loaded until that succeeds.");
}

bool SaveGame(Game& game, int slot, FileOps& ops) {
    if (!IsSaveSlot(slot)) return false;
    const std::string problem = RecoverSaveFiles(ops, game.folders);
    if (const int pending = UnfinishedSlot(ops, game.folders)) {
        ShowFileError(game, "The game could not be saved in slot " + std::to_string(slot) +
                                ": the earlier save into slot " + std::to_string(pending) +
                                " could not be finished: " + problem + ".\nNothing was saved.");
        return false;
    }
    const SaveResult result =
        WriteSaveSlot(ops, SlotFiles(game.folders, slot), EncodeSavegame(game.world), SlotNamesBytes(game));
    switch (result.outcome) {
    case SaveOutcome::Saved: return true;
    case SaveOutcome::NotSaved:
        ShowFileError(game, "The game could not be saved in slot " + std::to_string(slot) + ": " + result.error +
                                ".\nThe slot and the descriptions still hold what they held before.");
        return false;
    case SaveOutcome::Unfinished:
        ShowFileError(game, "The game could not be saved completely in slot " + std::to_string(slot) + ": " +
                                result.error +
                                ".\nThe save is finished the next time a slot is used or the game starts; until "
                                "then the slot cannot be loaded.");
        return false;
    }
    return false;
}

bool LoadGame(Game& game, int slot, FileOps& ops) {
    if (!IsSaveSlot(slot)) return false;
    // A save stopped half-way in this slot is finished first (the start may not have managed to).
    std::string error;
    if (SaveUnfinished(ops, game.folders, slot)) {
        const std::string problem = RecoverSaveFiles(ops, game.folders);
        if (SaveUnfinished(ops, game.folders, slot)) error = "an unfinished save could not be finished: " + problem;
    }

    return LoadFiles(game, SlotFiles(game.folders, slot), "The game in slot " + std::to_string(slot), error);
}

bool WriteAutosave(Game& game, FileOps& ops) {
    if (!game.settings.autosave) return true;
    const std::string problem = RecoverSaveFiles(ops, game.folders);
    if (AutosaveUnfinished(ops, game.folders)) {
        ShowFileError(game, "The autosave could not be written: the one before could not be finished: " + problem +
                                ".\nThe game goes on.");
        return false;
    }
    // The newest pair, when whole, is kept as the previous one in the same change.
    const SaveSlotFiles newest = AutosavePair(game.folders, kAutosaveBaseName);
    SavegameBytes previous;
    const bool keepPrevious = ReadExactly(newest.ints(), kSavegameIntBytes, previous.ints) &&
                              ReadExactly(newest.texts(), kSavegameStrBytes, previous.texts);
    const SaveResult result =
        WriteAutosaveFiles(ops, game.folders, EncodeSavegame(game.world), keepPrevious ? &previous : nullptr);
    if (result.outcome == SaveOutcome::Saved) return true;
    ShowFileError(game, "The autosave could not be written: " + result.error +
                            (result.outcome == SaveOutcome::NotSaved
                                 ? ".\nThe autosaves before it are kept; the game goes on."
                                 : ".\nIt is finished the next time the game starts or saves; the game goes on."));
    return false;
}

bool AutosaveExists(const Game& game, Autosave which) {
    const SaveSlotFiles files = AutosavePair(game.folders, BaseNameOf(which));
    return FileOpens(files.ints()) && FileOpens(files.texts());
}

bool LoadAutosave(Game& game, Autosave which, FileOps& ops) {
    std::string error;
    if (AutosaveUnfinished(ops, game.folders)) {
        const std::string problem = RecoverSaveFiles(ops, game.folders);
        if (AutosaveUnfinished(ops, game.folders)) error = "an unfinished autosave could not be finished: " + problem;
    }
    return LoadFiles(game, AutosavePair(game.folders, BaseNameOf(which)),
                     which == Autosave::Newest ? "The autosave" : "The previous autosave", error);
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
    game.port.ShowModal(Screen::Dungeon);
}

}  // namespace varnholt
