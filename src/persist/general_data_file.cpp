#include "persist/general_data_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "persist/atomic_file.h"

namespace varnholt {
namespace {

constexpr int kRecords = 6;
constexpr int kProgressRecords = 3;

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
    GeneralDataReadResult result;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        result.status = GeneralDataStatus::Missing;
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.status = GeneralDataStatus::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    std::array<unsigned char, kRecords * 4> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<int>(in.gcount());
    if (in.bad() || got < kProgressRecords * 4) {
        result.status = GeneralDataStatus::Failed;
        result.error = in.bad() ? std::string("the file cannot be read")
                                : "the file is too short (" + std::to_string(got) + " bytes, at least " +
                                      std::to_string(kProgressRecords * 4) + " expected)";
        return result;
    }
    result.data.unlockedScenarios = DecodeLittleEndian(&bytes[0]);
    result.data.unlockedDifficulty = DecodeLittleEndian(&bytes[4]);
    result.data.startCount = DecodeLittleEndian(&bytes[8]);
    if (got < kRecords * 4) {
        // An older progress file without the switches: all three are on.
        result.status = GeneralDataStatus::SwitchesMissing;
        return result;
    }
    result.data.sound = DecodeLittleEndian(&bytes[12]) == 1;
    result.data.music = DecodeLittleEndian(&bytes[16]) == 1;
    result.data.tooltips = DecodeLittleEndian(&bytes[20]) == 1;
    result.status = GeneralDataStatus::Read;
    return result;
}

std::string WriteGeneralDataFile(const std::filesystem::path& file, const GeneralData& data) {
    std::array<char, kRecords * 4> bytes{};
    const std::array<int32_t, kRecords> records{data.unlockedScenarios, data.unlockedDifficulty, data.startCount,
                                                data.sound ? 1 : 0,     data.music ? 1 : 0,     data.tooltips ? 1 : 0};
    for (int i = 0; i < kRecords; ++i) EncodeLittleEndian(records[static_cast<std::size_t>(i)], &bytes[static_cast<std::size_t>(i) * 4]);
    return WriteFileAtomically(file, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace varnholt
