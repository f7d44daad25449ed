// Feeds arbitrary bytes to the decoder of the slot descriptions ("Savegamedata.str"): it must never
// read past the bytes it is given, it reports a short file, and the descriptions it reads are written
// back and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/savegame_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace varnholt;
    const SlotNamesRead read = DecodeSlotNames(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.error.empty() != (size >= kSlotNamesBytes)) std::abort();
    for (const std::string& name : read.names)
        if (name.size() > 255) std::abort();
    const std::string bytes = EncodeSlotNames(read.names);
    if (bytes.size() != kSlotNamesBytes) std::abort();
    const SlotNamesRead again = DecodeSlotNames(bytes);
    if (!again.error.empty() || again.names != read.names) std::abort();
    return 0;
}
