#pragma once
// The two files of a save slot as bytes. SavegameNN.int holds every numeric table of the world as
// little-endian int32 values in a fixed order, SavegameNN.str every text table as 256-byte records
// (a length byte and up to 255 characters). Neither file has a header or counts: every value has
// its fixed place, including the reserved blocks that no rule uses.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/world.h"

namespace varnholt {

inline constexpr int kSavegameValues = 163809;
inline constexpr std::size_t kSavegameIntBytes = kSavegameValues * 4;
inline constexpr int kSavegameTexts = 6318;
inline constexpr std::size_t kTextRecordBytes = 256;
inline constexpr std::size_t kMaxTextLength = 255;
inline constexpr std::size_t kSavegameStrBytes = kSavegameTexts * kTextRecordBytes;

struct SavegameBytes {
    std::string ints;   // SavegameNN.int
    std::string texts;  // SavegameNN.str
};

SavegameBytes EncodeSavegame(const World& world);

// Reads both files' bytes into `world`, which the caller has reset (a load replaces everything the
// files hold and keeps the rest as the reset left it). Returns an empty string on success, else what
// is wrong; on failure `world` is partly written and must be thrown away.
std::string DecodeSavegame(std::string_view ints, std::string_view texts, World& world);

// One 256-byte text record: the length byte and the text cut to 255 characters, the rest zero.
void AppendTextRecord(std::string& out, const std::string& text);
// The text of the 256-byte record at `record` (the caller checks that it lies inside `bytes`).
std::string TextRecordAt(std::string_view bytes, std::size_t record);

}  // namespace varnholt
