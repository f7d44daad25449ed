#pragma once
// Saving the whole world into one of the five slots and loading it back.

#include "context/game.h"
#include "files/file_ops.h"

namespace varnholt {

inline constexpr bool IsSaveSlot(int slot) { return slot >= 1 && slot <= 5; }

// At start: finishes or undoes the saves a kill or a failure stopped half-way, and removes the
// temporary files a killed atomic write left; a failure is reported.
void RecoverSaves(Game& game, FileOps& ops = SystemFileOps());

// Writes every table of the world into the slot's two files, together with the five descriptions of
// the save screen's rows. Returns false when it failed; the error dialog has then named the file and
// said what the slot holds.
bool SaveGame(Game& game, int slot, FileOps& ops = SystemFileOps());

// Reads the slot into a fresh world that replaces the live one only when both files were read whole
// and made sense. Returns false when it failed; the error dialog has then named the file and the
// game goes on unchanged.
bool LoadGame(Game& game, int slot, FileOps& ops = SystemFileOps());

// The autosave, outside the five slots: the newest and the one before it.
enum class Autosave { Newest, Previous };

// At the start of a human lord's turn: the newest autosave becomes the previous one and the world is
// written as the newest, as one change made the way a slot is saved: a kill at any point leaves
// either both old pairs or both new ones.
// Does nothing when the player switched autosaving off. Returns false when the write failed; the
// error dialog has then named the file.
bool WriteAutosave(Game& game, FileOps& ops = SystemFileOps());
// Whether both files of the autosave are there to be loaded.
bool AutosaveExists(const Game& game, Autosave which);
// Loads an autosave as LoadGame loads a slot: all or nothing, a damaged file is named and refused.
bool LoadAutosave(Game& game, Autosave which, FileOps& ops = SystemFileOps());

// The campaign screen became active. A game loaded while its hero was inside a dungeon resumes
// there: the dungeon screen opens over the campaign, unless it is already showing or the game is over.
void ResumeLoadedDungeon(Game& game);

// A game was loaded while the dungeon screen stayed open: its floor, hero panel and combat panel
// show the loaded run.
void ShowLoadedFloor(Game& game);

}  // namespace varnholt
