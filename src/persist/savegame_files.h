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

#include "core/file_ops.h"
#include "core/folders.h"
#include "persist/savegame_format.h"

namespace varnholt {

inline constexpr int kSaveSlots = 5;
inline constexpr const char* kSlotNamesFileName = "Savegamedata.str";
inline constexpr std::size_t kSlotNamesBytes = kSaveSlots * kTextRecordBytes;

// "Savegame01" for slot 1 up to "Savegame05".
std::string SlotBaseName(int slot);

// The slot's files in the order a save moves them in: descriptions, texts, numbers.
struct SaveSlotFiles {
    struct File {
        std::string name;              // "Savegame01.str": the staged files are named after it
        std::filesystem::path target;  // as the folder lookup finds it (the name ignoring case)
    };
    std::filesystem::path folder;
    std::array<File, 3> files;
    std::filesystem::path marker;

    const std::filesystem::path& names() const { return files[0].target; }
    const std::filesystem::path& texts() const { return files[1].target; }
    const std::filesystem::path& ints() const { return files[2].target; }
};
SaveSlotFiles SlotFiles(const Folders& folders, int slot);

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

// Finishes every save in the folder that was stopped after its point of no return, and removes what
// any other left. Returns an empty string, else what could not be done (the slots concerned stay
// unfinished and are not offered for loading).
std::string RecoverSaveFiles(FileOps& ops, const Folders& folders);

// Whether a save into the slot was stopped and is not finished yet.
bool SaveUnfinished(FileOps& ops, const Folders& folders, int slot);

// Replaces the saved part of `world` with the slot's game: checks both files first (each must have
// exactly its size; the lords, positions and players must be ones the rules can run on), and only
// then resets `world` and reads the files into it, a block at a time. Returns an empty string on
// success, else the file and what is wrong. `world` is unchanged after a failed check; only a read
// that fails half-way (a failing disk) leaves it partly read, and sets `partlyRead`.
std::string LoadSaveSlot(const SaveSlotFiles& slot, World& world, bool& partlyRead);

// Whether the file can be opened for reading; reports nothing.
bool FileOpens(const std::filesystem::path& file);

struct SlotNamesRead {
    std::array<std::string, kSaveSlots> names{};
    bool missing = false;  // there is no such file
    std::string error;     // why it could not be read (whole); the complete records are in `names`
};

SlotNamesRead ReadSlotNamesFile(const std::filesystem::path& file);
// The five descriptions as the file holds them.
std::string EncodeSlotNames(const std::array<std::string, kSaveSlots>& names);
// Writes all five records atomically. Returns an empty string on success, else the reason.
std::string WriteSlotNamesFile(const std::filesystem::path& file, const std::array<std::string, kSaveSlots>& names);

}  // namespace varnholt
