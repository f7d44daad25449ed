#include "persist/savegame.h"

#include <array>
#include <fstream>
#include <iterator>

#include "core/atomic_file.h"
#include "core/dialogs.h"
#include "core/game.h"
#include "core/general_data_file.h"
#include "display/dungeon_display.h"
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

// The whole file when it has exactly `size` bytes; nothing else.
bool ReadExactly(const std::filesystem::path& file, std::size_t size, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && out.size() == size;
}

// Loads a save's files (`files`) into the world as described at LoadGame; `what` names them in the
// messages ("The game in slot 2").
bool LoadFiles(Game& game, const SaveSlotFiles& files, const std::string& what, std::string error) {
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
    game.port.ShowModal(Screen::TForm3);
}

}  // namespace varnholt
