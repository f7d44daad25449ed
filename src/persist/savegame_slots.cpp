#include "persist/savegame_slots.h"

#include "context/dialogs.h"
#include "context/sound.h"
#include "display/theme_display.h"
#include "persist/savegame.h"
#include "persist/savegame_files.h"
#include "world/properties.h"

namespace varnholt {
namespace {

bool GameInProgress(const World& w) {
    // A game that ended or was quit stays in the world until the next one starts; it is no game to save.
    return w.lords.get(w.currentLord, lord::kInPlay) >= 1 && !w.gameOver;
}

// After a load from a slot or an autosave: a failed one leaves the screen open, its rows refreshed; a
// loaded game is announced and the screen closes onto it.
void FinishLoad(Game& game, bool loaded) {
    if (!loaded) {
        RefreshSaveScreen(game);
        return;
    }
    ShowNotice(game, kGameLoaded);
    RefreshSaveScreen(game);
    BuildThemeDisplay(game);
    game.port.CloseScreen(Screen::SaveLoad);
}

}  // namespace

void ReadSlotNames(Game& game) {
    const auto file = game.folders.UserFile(kSlotNamesFileName);
    SlotNamesRead read = ReadSlotNamesFile(file);
    if (read.missing) {
        if (std::string error = WriteSlotNamesFile(file, read.names); !error.empty())
            ShowFileError(game, "The slot descriptions \"" + file.string() + "\" could not be created: " + error + ".");
    } else if (!read.error.empty()) {
        ShowFileError(game, "The slot descriptions could not be read completely: " + read.error +
                                ".\nSaving a game writes them anew.");
    }
    for (int s = 1; s <= kSaveSlots; ++s)
        game.saveScreen.row(s).description = read.names[static_cast<std::size_t>(s - 1)];
}

void RefreshSaveScreen(Game& game) {
    ReadSlotNames(game);
    for (int s = 1; s <= kSaveSlots; ++s)
        game.saveScreen.row(s).loadEnabled = FileOpens(game.folders.UserFile(SlotBaseName(s) + ".int")) &&
                                             !SaveUnfinished(SystemFileOps(), game.folders, s);
    game.saveScreen.saveEnabled = GameInProgress(game.world);
}

void EditSlotDescription(Game& game, int slot, std::string text) {
    if (IsSaveSlot(slot)) game.saveScreen.row(slot).description = std::move(text);
}

void SaveLoadSave(Game& game, int slot) {
    PlayClick(game);
    if (!IsSaveSlot(slot) || !game.saveScreen.saveEnabled) return;
    const bool overwrite = game.saveScreen.row(slot).loadEnabled;
    if (overwrite && AskQuestion(game, kSaveQuestion) != 1) {
        ShowNotice(game, kSaveRefused);
        return;
    }
    // The descriptions are written with the slot's files, so that they always describe what the slots
    // hold; a failed save has shown its error and is not reported as saved.
    if (SaveGame(game, slot)) ShowNotice(game, kGameSaved);
    RefreshSaveScreen(game);
}

void SaveLoadLoad(Game& game, int slot) {
    PlayClick(game);
    if (!IsSaveSlot(slot) || !game.saveScreen.row(slot).loadEnabled) return;
    FinishLoad(game, LoadGame(game, slot));
}

void SaveLoadLoadAutosave(Game& game, Autosave which) {
    PlayClick(game);
    FinishLoad(game, AutosaveExists(game, which) && LoadAutosave(game, which));
}

void SaveLoadBack(Game& game) {
    PlayClick(game);
    BuildThemeDisplay(game);
    game.port.CloseScreen(Screen::SaveLoad);
}

}  // namespace varnholt
