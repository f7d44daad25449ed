#pragma once
// The two files of a save slot as bytes. SavegameNN.int holds every numeric table of the world as
// little-endian int32 values in a fixed order, SavegameNN.str every text table as 256-byte records
// (a length byte and up to 255 characters). Neither file has a header or counts: every value has
// its fixed place, including the reserved blocks that no rule uses.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/world.h"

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

// The bytes of one of a slot's files, handed to the decoder in file order a few at a time: from a
// file in memory, or from a file on disk read a block at a time (so a load holds no copy of its
// two megabytes).
class SavegameStream {
public:
    virtual ~SavegameStream() = default;
    // The next `n` bytes (at most 256), or nullptr when the file ends or cannot be read before them.
    const unsigned char* Take(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n && !Refill(n)) return nullptr;
        const unsigned char* bytes = at_;
        at_ += n;
        return bytes;
    }

protected:
    // Makes at least `n` bytes available from at_ on; false when there are no more.
    virtual bool Refill(std::size_t n) = 0;
    const unsigned char* at_ = nullptr;
    const unsigned char* end_ = nullptr;
};

// Reads both files' bytes into `world`, which the caller has reset (a load replaces everything the
// files hold and keeps the rest as the reset left it). The streams must hold exactly the files'
// sizes (the caller checks them first). Numbers beyond kLargestFileNumber either way
// are read as that bound. Returns an empty string on success, else what is wrong (lords, positions
// or controllers the rules cannot run on); on failure `world` is partly written and must be thrown
// away.
std::string DecodeSavegame(SavegameStream& ints, SavegameStream& texts, World& world);
// The same for both files in memory; a file of another size is refused.
std::string DecodeSavegame(std::string_view ints, std::string_view texts, World& world);

// Checks a number file before anything of it is read into a world: reads the values the checks of
// DecodeSavegame look at (the lords, armies, spawns and sites, the current and hero lord) through
// `read(first, out, count)`, which gives `count` values from value `first` of the file on, and checks
// them alike. `layout` is any world: only its shape is used, to find where those values lie. Returns
// an empty string, else what is wrong ("the number file cannot be read" when `read` fails).
using ReadSavedNumbers = std::function<bool(std::size_t first, int32_t* out, std::size_t count)>;
std::string PrecheckSavegame(const World& layout, const ReadSavedNumbers& read);

// One 256-byte text record: the length byte and the text cut to 255 characters, the rest zero.
void AppendTextRecord(std::string& out, const std::string& text);
// The text of the 256-byte record at `record` (the caller checks that it lies inside `bytes`).
std::string TextRecordAt(std::string_view bytes, std::size_t record);

}  // namespace varnholt
