#pragma once
// The files of the five save slots on disk: SavegameNN.int and SavegameNN.str per slot, and
// "Savegamedata.str" with the five slot descriptions.
//
// A save changes a slot's two files and the descriptions together, so that a failure or a kill at
// any point leaves either the old three files or the new three, never a mix:
//   1. the new files are written completely beside their targets (".Savegame01.int.new"), flushed;
//   2. an empty marker ".Savegame01.saving" is created: from here on the save counts as made;
//   3. each target is moved aside (".Savegame01.int.old") and its new file moved in;
//   4. the old files are removed, and the marker.
// The folder is flushed after steps 1, 2 and 3, so a power cut keeps their order too. A recovery,
// run at start and before every save and load, finishes a save whose marker exists; without a
// marker, whatever is staged or kept aside is a leftover and goes. A save that fails in step 3 moves
// everything back while its marker still stands, and only then removes it.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_ops.h"
#include "files/folders.h"
#include "persist/savegame_format.h"

namespace varnholt {

inline constexpr int kSaveSlots = 5;
inline constexpr const char* kSlotNamesFileName = "Savegamedata.str";
inline constexpr std::size_t kSlotNamesBytes = kSaveSlots * kTextRecordBytes;

// The autosave's pairs of files (".int" and ".str"), outside the slots. An autosave is written as a
// save into a slot is, its files and the previous pair changed together: the previous pair takes the
// newest pair's bytes and the newest the new game, or nothing changes.
inline constexpr const char* kAutosaveBaseName = "Autosave";
inline constexpr const char* kPreviousAutosaveBaseName = "AutosavePrevious";

// "Savegame01" for slot 1 up to "Savegame05".
std::string SlotBaseName(int slot);

// The files one save changes together, in the order it moves them in; the game's texts and numbers
// come last. A slot's: descriptions, texts, numbers.
struct SaveSlotFiles {
    struct File {
        std::string name;              // "Savegame01.str": the staged files are named after it
        std::filesystem::path target;  // as the folder lookup finds it (the name ignoring case)
    };
    std::filesystem::path folder;
    std::vector<File> files;
    std::filesystem::path marker;

    const std::filesystem::path& names() const { return files.front().target; }
    const std::filesystem::path& texts() const { return files[files.size() - 2].target; }
    const std::filesystem::path& ints() const { return files.back().target; }
};
SaveSlotFiles SlotFiles(const Folders& folders, int slot);
// The pair of one autosave ("Autosave" or "AutosavePrevious"), for loading.
SaveSlotFiles AutosavePair(const Folders& folders, const char* baseName);
// What an autosave writes: the previous pair (texts, numbers) then the newest.
SaveSlotFiles AutosaveFiles(const Folders& folders);

enum class SaveOutcome {
    Saved,       // the slot holds the new game
    NotSaved,    // the slot and the descriptions are as they were
    Unfinished,  // stopped after the point of no return: the next recovery finishes the save
};
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::string error;  // the file that failed and why (empty when saved)
};

// Writes the slot's two files and the five descriptions (`names`, kSlotNamesBytes) as one change.
SaveResult WriteSaveSlot(FileOps& ops, const SaveSlotFiles& slot, const SavegameBytes& bytes, std::string_view names);
// Writes the autosave as one change: `previous` (the newest pair's bytes) into the previous pair and
// `bytes` into the newest; without `previous` (no whole newest pair yet) only the newest pair.
SaveResult WriteAutosaveFiles(FileOps& ops, const Folders& folders, const SavegameBytes& bytes,
                              const SavegameBytes* previous);

// Finishes every save in the folder that was stopped after its point of no return, and removes what
// any other left. Returns an empty string, else what could not be done (the slots concerned stay
// unfinished and are not offered for loading).
std::string RecoverSaveFiles(FileOps& ops, const Folders& folders);

// Whether a save into the slot was stopped and is not finished yet.
bool SaveUnfinished(FileOps& ops, const Folders& folders, int slot);
// Whether an autosave was stopped and is not finished yet.
bool AutosaveUnfinished(FileOps& ops, const Folders& folders);

// Replaces the saved part of `world` with the slot's game: checks both files first (each must have
// exactly its size; the lords, positions and players must be ones the rules can run on), and only
// then resets `world` and reads the files into it, a block at a time. Returns an empty string on
// success, else the file and what is wrong. `world` is unchanged after a failed check; only a read
// that fails half-way (a failing disk) leaves it partly read, and sets `partlyRead`.
std::string LoadSaveSlot(const SaveSlotFiles& slot, World& world, bool& partlyRead);

// Whether the file is a regular file that can be opened for reading; reports nothing.
bool FileOpens(const std::filesystem::path& file);

struct SlotNamesRead {
    std::array<std::string, kSaveSlots> names{};
    bool missing = false;  // there is no such file
    std::string error;     // the file and why it could not be read (whole); the complete records are in `names`
};

// Reads the first five records of the file (a regular file only).
SlotNamesRead ReadSlotNamesFile(const std::filesystem::path& file);
// The descriptions in the bytes of such a file; a short one gives its complete records and an error.
SlotNamesRead DecodeSlotNames(std::string_view bytes);
// The five descriptions as the file holds them.
std::string EncodeSlotNames(const std::array<std::string, kSaveSlots>& names);
// Writes all five records atomically. Returns an empty string on success, else the reason.
std::string WriteSlotNamesFile(const std::filesystem::path& file, const std::array<std::string, kSaveSlots>& names);

}  // namespace varnholt
