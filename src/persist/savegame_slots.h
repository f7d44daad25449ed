#pragma once
// The rules of the save/load screen SaveLoadScreen: the slot descriptions, which buttons are enabled,
// and its "Save", "Load" and "Back" buttons.

#include <string>

#include "context/game.h"
#include "persist/savegame.h"

namespace varnholt {

inline constexpr const char* kSaveQuestion =
    "Do you really want to SAVE the game in this slot (any saved games in this slot are lost)?";
inline constexpr const char* kSaveRefused = "Error! Game could not be saved. Please try again.";
inline constexpr const char* kGameSaved = "Game saved.";
inline constexpr const char* kGameLoaded = "Game loaded.";

// Reads the five descriptions from "Savegamedata.str" into the rows; a missing file is first
// created with five empty descriptions.
void ReadSlotNames(Game& game);
// Descriptions from the file, "Load" enabled for each slot whose number file opens (and whose last
// save is not left unfinished), "Save" enabled while a game is in progress.
void RefreshSaveScreen(Game& game);

// The player typed into a row's description field.
void EditSlotDescription(Game& game, int slot, std::string text);

// The row's "Save": asks before overwriting a slot that holds a game.
void SaveLoadSave(Game& game, int slot);
// The row's "Load": replaces the game with the slot's and closes the screen.
void SaveLoadLoad(Game& game, int slot);
// "Load autosave" and "Load previous autosave": as a slot's "Load".
void SaveLoadLoadAutosave(Game& game, Autosave which);
// "Back".
void SaveLoadBack(Game& game);

}  // namespace varnholt
