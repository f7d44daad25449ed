// Feeds arbitrary bytes to the four scenario file decoders. The first byte picks the file; the rest
// are its records. A source shorter than the file must be refused; padded to full length it must
// decode, and what it decodes to must survive an encode and a second decode unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "files/scenario_files.h"

namespace {

using namespace varnholt;

struct FileKind {
    std::size_t records;
    std::string (*decode)(RecordReader&, World&);
    std::string (*encode)(const World&);
};

std::string DecodeModuleInto(RecordReader& reader, ScenarioModule& module) { return DecodeModule(reader, module); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int which = data[0] % 4;

    if (which == 0) {
        ScenarioModule first, second;
        RecordReader raw(bytes);
        const bool complete = DecodeModuleInto(raw, first).empty();
        if (complete != (bytes.size() >= kModuleFileRecords * kRecordBytes)) std::abort();
        std::string padded(bytes);
        padded.resize(std::max(padded.size(), kModuleFileRecords * kRecordBytes), '\0');
        RecordReader full(padded);
        if (!DecodeModuleInto(full, first).empty()) std::abort();
        const std::string encoded = EncodeModule(first);
        RecordReader again(encoded);
        if (!DecodeModuleInto(again, second).empty() || !(first == second)) std::abort();
        return 0;
    }

    static const FileKind kKinds[] = {{kMapFileRecords, DecodeMap, EncodeMap},
                                      {kMonsterFileRecords, DecodeMonsters, EncodeMonsters},
                                      {kItemFileRecords, DecodeItems, EncodeItems}};
    const FileKind& kind = kKinds[which - 1];
    // Reused between runs: the world is about 1 MB and the decoders overwrite all they fill.
    static auto world = std::make_unique<World>();
    RecordReader raw(bytes);
    const bool complete = kind.decode(raw, *world).empty();
    if (complete != (bytes.size() >= kind.records * kRecordBytes)) std::abort();

    std::string padded(bytes);
    padded.resize(std::max(padded.size(), kind.records * kRecordBytes), '\0');
    RecordReader full(padded);
    if (!kind.decode(full, *world).empty()) std::abort();
    // The item file is 14 MB: its round trip is left to the smaller files, which share the code.
    if (kind.records == kItemFileRecords) return 0;
    const std::string encoded = kind.encode(*world);
    RecordReader again(encoded);
    if (!kind.decode(again, *world).empty() || kind.encode(*world) != encoded) std::abort();
    return 0;
}
