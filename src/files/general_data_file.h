#pragma once
// "GeneralData.int": six little-endian int32 records shared by the game and the settings program:
// unlocked scenarios, unlocked difficulty, start count, sound, music, tool-tips. A switch record
// counts as on only when it holds exactly 1, and is written as 1 or 0.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace varnholt {

inline constexpr const char* kGeneralDataFileName = "GeneralData.int";

struct GeneralData {
    int32_t unlockedScenarios = 1;
    int32_t unlockedDifficulty = 1;
    int32_t startCount = 0;
    bool sound = true;
    bool music = true;
    bool tooltips = true;

    bool operator==(const GeneralData&) const = default;
};

enum class GeneralDataStatus {
    Read,             // all six records read
    SwitchesMissing,  // records 1..3 read; the file ends before some switch, which falls back to on
    Missing,          // no file: a fresh installation
    Failed,           // the file exists but records 1..3 cannot be read
};

struct GeneralDataReadResult {
    GeneralDataStatus status = GeneralDataStatus::Missing;
    GeneralData data;   // the values read; defaults for what could not be read
    std::string error;  // why the read failed (status Failed)
};

GeneralDataReadResult ReadGeneralDataFile(const std::filesystem::path& file);
// Decodes the bytes of an existing file (status Read, SwitchesMissing or Failed).
GeneralDataReadResult DecodeGeneralData(std::string_view bytes);
// Writes all six records atomically. Returns an empty string on success, else the reason.
std::string WriteGeneralDataFile(const std::filesystem::path& file, const GeneralData& data);

}  // namespace varnholt
