// Feeds arbitrary text to the key file parser: it must keep only a few problems and quote only the
// start of a line, so that no file makes the start-up message long; and a file it reads without a
// problem, and with a key for every command, must read back the same from what the game writes.
// The key names here are plain words (letters, digits and "+"), standing in for Qt's.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/key_file_reader.h"

namespace {

std::string WordKeyName(std::string_view text) {
    if (text.empty() || text.size() > 16) return {};
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+') return {};
    return std::string(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace varnholt;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const KeyFileRead read = ParseKeyFile(text, WordKeyName);
    if (read.problems.size() > kShownKeyFileProblems) std::abort();
    if (read.moreProblems > 0 && read.problems.size() != kShownKeyFileProblems) std::abort();
    for (const std::string& problem : read.problems)
        if (problem.size() > 400) std::abort();
    if (!read.problems.empty()) return 0;
    for (const KeyCommandInfo& info : KeyCommandTable())
        if (read.bindings.of(info.command).empty()) return 0;  // written as "name =", which is a problem
    const KeyFileRead again = ParseKeyFile(KeyFileText(read.bindings), WordKeyName);
    if (!again.problems.empty() || again.bindings.keys != read.bindings.keys) std::abort();
    return 0;
}
