#pragma once
// The 4-byte little-endian integers of the game's binary files (savegames, the general data file).

#include <cstdint>

namespace varnholt {

inline int32_t DecodeInt32(const unsigned char* bytes) {
    const uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                          static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(bits);
}

inline void EncodeInt32(int32_t value, char* out) {
    const auto bits = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b) out[b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
}

}  // namespace varnholt
