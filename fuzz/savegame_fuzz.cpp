// Damages a valid savegame as the input says and feeds both files to the savegame decoder: it must
// never read past the bytes it is given, and whatever it accepts must be a game the rules can index
// (lords 1..4) that a save writes back as it was read (numbers bounded as files' numbers are).
//
// Input: a sequence of 6-byte edits. Byte 0 picks the file (bit 0: numbers or texts) and the kind of
// edit (bit 1: resize the file to the offset modulo its size + 1024, else set one byte); bytes 1..4
// are the offset (little-endian), byte 5 the value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/little_endian.h"
#include "persist/savegame_format.h"

namespace {

using namespace varnholt;

const SavegameBytes& ValidGame() {
    static const SavegameBytes bytes = [] {
        auto world = std::make_unique<World>();
        ResetWorld(*world);
        world->currentLord = 2;
        world->lords[2][1] = 1;
        world->heroNames.set(1, 1, "Sir Arthur");
        world->itemTexts.set(500, 10, std::string(255, 'i'));
        return EncodeSavegame(*world);
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SavegameBytes files = ValidGame();
    for (std::size_t at = 0; at + 6 <= size; at += 6) {
        std::string& file = (data[at] & 1) ? files.texts : files.ints;
        const uint32_t offset = static_cast<uint32_t>(data[at + 1]) | static_cast<uint32_t>(data[at + 2]) << 8 |
                                static_cast<uint32_t>(data[at + 3]) << 16 | static_cast<uint32_t>(data[at + 4]) << 24;
        if (data[at] & 2) file.resize(offset % (file.size() + 1024));
        else if (!file.empty()) file[offset % file.size()] = static_cast<char>(data[at + 5]);
    }

    static const auto world = std::make_unique<World>();
    ResetWorld(*world);
    if (!DecodeSavegame(files.ints, files.texts, *world).empty()) return 0;
    if (!World::IsLord(world->currentLord) || !World::IsLord(world->heroLord)) std::abort();
    if (world->dungeonActive != 0 && world->dungeonActive != 1) std::abort();

    // What was accepted is what a save writes back: every number as read, bounded to what a file
    // number keeps ("dungeon active" as 0 or 1), every text as read (the unused rest of a text
    // record is not kept).
    const SavegameBytes again = EncodeSavegame(*world);
    constexpr std::size_t kActiveAt = kSavegameIntBytes - 8;
    const auto* read = reinterpret_cast<const unsigned char*>(files.ints.data());
    const auto* written = reinterpret_cast<const unsigned char*>(again.ints.data());
    for (std::size_t at = 0; at < kSavegameIntBytes; at += 4)
        if (at != kActiveAt && DecodeInt32(written + at) != BoundFileNumber(DecodeInt32(read + at))) std::abort();
    for (std::size_t r = 0; r < kSavegameTexts; ++r)
        if (TextRecordAt(again.texts, r) != TextRecordAt(files.texts, r)) std::abort();
    return 0;
}
