/*
 * Turns the general data file into a GeneralData and back, with each record at a fixed offset of
 * four bytes times its index. Reading fetches the bytes through ReadRegularFile and hands them to
 * DecodeGeneralData, which works on bytes alone. Writing encodes all the records into one buffer
 * and passes it to WriteFileAtomically.
 */
#include "files/general_data_file.h"

#include <array>

#include "files/atomic_file.h"
#include "files/file_ops.h"
#include "files/little_endian.h"

namespace varnholt {
namespace {

constexpr int kRecords = 6;
constexpr int kProgressRecords = 3;

}  // namespace

GeneralDataReadResult ReadGeneralDataFile(const std::filesystem::path& file) {
    // More than six records is no concern of ours: only the first 24 bytes are read.
    const FileRead read = ReadRegularFile(file, kRecords * 4, Oversize::ReadStart);
    switch (read.outcome) {
    case FileReadOutcome::Missing: return {};
    // The reason is worded to follow a file name, so "it " gives it a subject: "it is a folder".
    case FileReadOutcome::Failed: return {GeneralDataStatus::Failed, {}, "it " + read.error};
    case FileReadOutcome::Read: break;
    }
    return DecodeGeneralData(read.bytes);
}

GeneralDataReadResult DecodeGeneralData(std::string_view bytes) {
    GeneralDataReadResult result;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = bytes.size();
    // The progress records have no fallback: below 12 bytes nothing is decoded and the data keeps
    // its defaults.
    if (size < kProgressRecords * 4) {
        result.status = GeneralDataStatus::Failed;
        result.error = "the file is too short (" + std::to_string(size) + " bytes, at least " +
                       std::to_string(kProgressRecords * 4) + " expected)";
        return result;
    }
    // The numbers are taken over as they stand; no range is checked here, so a caller must not use
    // them as an index untested.
    result.data.unlockedScenarios = DecodeInt32(&data[0]);
    result.data.unlockedDifficulty = DecodeInt32(&data[4]);
    result.data.startCount = DecodeInt32(&data[8]);
    // A switch the file holds keeps its value; one the file ends before (an older or cut file) is on.
    bool GeneralData::*const switches[] = {&GeneralData::sound, &GeneralData::music, &GeneralData::tooltips};
    result.status = GeneralDataStatus::Read;
    // A file of 16 bytes holds sound at 12 but ends before music at 16 and tooltips at 20, so
    // those two keep their default and the status becomes SwitchesMissing. A switch only partly
    // present counts as missing.
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const std::size_t at = (kProgressRecords + i) * 4;
        if (at + 4 <= size) result.data.*switches[i] = DecodeInt32(&data[at]) == 1;
        else result.status = GeneralDataStatus::SwitchesMissing;
    }
    return result;
}

std::string WriteGeneralDataFile(const std::filesystem::path& file, const GeneralData& data) {
    std::array<char, kRecords * 4> bytes{};
    // The order must match the offsets in DecodeGeneralData: progress at 0, 4 and 8, switches at
    // 12, 16 and 20.
    const std::array<int32_t, kRecords> records{data.unlockedScenarios, data.unlockedDifficulty, data.startCount,
                                                data.sound ? 1 : 0,     data.music ? 1 : 0,      data.tooltips ? 1 : 0};
    for (std::size_t i = 0; i < records.size(); ++i) EncodeInt32(records[i], &bytes[i * 4]);
    return WriteFileAtomically(file, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace varnholt
