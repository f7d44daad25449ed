#pragma once
// The files of the five save slots on disk: SavegameNN.int and SavegameNN.str per slot, and
// "Savegamedata.str" with the five slot descriptions. Writes are all-or-nothing, reads are whole.

#include <array>
#include <filesystem>
#include <string>

#include "persist/savegame_format.h"

namespace varnholt {

inline constexpr int kSaveSlots = 5;
inline constexpr const char* kSlotNamesFileName = "Savegamedata.str";
inline constexpr std::size_t kSlotNamesBytes = kSaveSlots * kTextRecordBytes;

// The autosave's pairs of files (".int" and ".str"), outside the slots.
inline constexpr const char* kAutosaveBaseName = "Autosave";
inline constexpr const char* kPreviousAutosaveBaseName = "AutosavePrevious";

// "Savegame01" for slot 1 up to "Savegame05".
std::string SlotBaseName(int slot);

// Writes both files of a slot. Each is written completely beside its target first; only then are
// they moved into place, so a failure leaves the slot's previous pair as it was. Returns an empty
// string on success, else the file that failed and why.
std::string WriteSavegameFiles(const std::filesystem::path& intFile, const std::filesystem::path& strFile,
                               const SavegameBytes& bytes);

// Reads a file that must have exactly `expected` bytes into `bytes` (a file of another size is not
// read at all). Returns an empty string on success, else why not.
std::string ReadFileOfSize(const std::filesystem::path& file, std::size_t expected, std::string& bytes);

// Whether the file can be opened for reading; reports nothing.
bool FileOpens(const std::filesystem::path& file);

struct SlotNamesRead {
    std::array<std::string, kSaveSlots> names{};
    bool missing = false;  // there is no such file
    std::string error;     // why it could not be read (whole); the complete records are in `names`
};

SlotNamesRead ReadSlotNamesFile(const std::filesystem::path& file);
// Writes all five records atomically. Returns an empty string on success, else the reason.
std::string WriteSlotNamesFile(const std::filesystem::path& file, const std::array<std::string, kSaveSlots>& names);

}  // namespace varnholt
