/*
 * Converts the progress file to and from GeneralData. The file is six 32-bit little-endian
 * integers, 24 bytes: three progress numbers, then the sound, music and tooltips switches. Reading
 * loads the bytes and leaves their meaning to DecodeGeneralData; writing encodes the records in
 * the same order and replaces the file atomically.
 */
#include "core/general_data_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/atomic_file.h"

namespace varnholt {
namespace {

constexpr int kRecords = 6;
constexpr int kProgressRecords = 3;

// Assembles the value byte by byte, so the result does not depend on the machine's byte order: 01
// 02 00 00 gives 1 + 2 * 256 = 513.
int32_t DecodeLittleEndian(const unsigned char* bytes) {
    uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                     static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

void EncodeLittleEndian(int32_t value, char* out) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

}  // namespace

GeneralDataReadResult ReadGeneralDataFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Only a certain absence returns here. If the check itself fails, ec is set and the open below
    // gets to report the reason.
    if (!std::filesystem::exists(file, ec) && !ec) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {GeneralDataStatus::Failed, {}, std::strerror(errno)};
    // More than six records is no concern of ours: only the first 24 bytes are read.
    std::array<char, kRecords * 4> bytes{};
    // A file under 24 bytes sets eof and fail but not bad, so a short read is no error here;
    // gcount passes on the true length.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return {GeneralDataStatus::Failed, {}, "the file cannot be read"};
    return DecodeGeneralData(std::string_view(bytes.data(), static_cast<std::size_t>(in.gcount())));
}

GeneralDataReadResult DecodeGeneralData(std::string_view bytes) {
    GeneralDataReadResult result;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = bytes.size();
    if (size < kProgressRecords * 4) {
        result.status = GeneralDataStatus::Failed;
        result.error = "the file is too short (" + std::to_string(size) + " bytes, at least " +
                       std::to_string(kProgressRecords * 4) + " expected)";
        return result;
    }
    result.data.unlockedScenarios = DecodeLittleEndian(&data[0]);
    result.data.unlockedDifficulty = DecodeLittleEndian(&data[4]);
    result.data.startCount = DecodeLittleEndian(&data[8]);
    // Anything from 12 to 23 bytes lands here, so a partial set of switches is ignored as a whole.
    if (size < kRecords * 4) {
        // An older progress file without the switches: all three are on.
        result.status = GeneralDataStatus::SwitchesMissing;
        return result;
    }
    // Only the value 1 means on; 0 and any other number mean off.
    result.data.sound = DecodeLittleEndian(&data[12]) == 1;
    result.data.music = DecodeLittleEndian(&data[16]) == 1;
    result.data.tooltips = DecodeLittleEndian(&data[20]) == 1;
    result.status = GeneralDataStatus::Read;
    return result;
}

std::string WriteGeneralDataFile(const std::filesystem::path& file, const GeneralData& data) {
    std::array<char, kRecords * 4> bytes{};
    // The order must match the offsets in DecodeGeneralData: record 3, the sound switch, lands at
    // byte 12.
    const std::array<int32_t, kRecords> records{data.unlockedScenarios, data.unlockedDifficulty, data.startCount,
                                                data.sound ? 1 : 0,     data.music ? 1 : 0,      data.tooltips ? 1 : 0};
    for (int i = 0; i < kRecords; ++i)
        EncodeLittleEndian(records[static_cast<std::size_t>(i)], &bytes[static_cast<std::size_t>(i) * 4]);
    return WriteFileAtomically(file, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace varnholt
