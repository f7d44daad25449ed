#pragma once
// The player's key file ("keys.txt" in the config folder), without the screens: one command a line,
// its keys after an equals sign, separated by spaces; lines starting with # are comments.
//
//   skip-turn = E
//   north = Up Num+8
//
// A line that cannot be used (no such command, a key that is not a key name, a key another command
// of the same screen already has, a command named twice) leaves that command at its default keys and
// is reported with its number; the other lines still count. Commands the file does not name keep
// their defaults. Which texts are key names is the screens' to say (Qt's portable names, so the file
// reads the same everywhere): they hand the parser their normalizer.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/key_commands.h"

namespace varnholt {

// A key file is a few KB; anything beyond this is not one.
inline constexpr std::size_t kKeyFileLimit = 64 * 1024;
// The problems kept for the start-up message; the rest are only counted.
inline constexpr std::size_t kShownKeyFileProblems = 5;

// The key name a text stands for, in its one spelling ("Esc" for "Escape"); empty when it names no
// single key.
using KeyNameNormalizer = std::string (*)(std::string_view text);

struct KeyFileRead {
    KeyBindings bindings;
    bool missing = false;
    std::string fileError;              // why the file could not be read at all ("is a folder")
    std::vector<std::string> problems;  // "line 4 (\"...\"): ..." each; the first kShownKeyFileProblems
    std::size_t moreProblems = 0;       // those beyond them
};

KeyFileRead ParseKeyFile(std::string_view text, KeyNameNormalizer normalize);
// A missing file gives the defaults; one that cannot be read (not a regular file, larger than
// kKeyFileLimit) the defaults and its fileError.
KeyFileRead ReadKeyFile(const std::filesystem::path& file, KeyNameNormalizer normalize);
// The key file for `bindings`, each line with a comment saying what the command does.
std::string KeyFileText(const KeyBindings& bindings);

}  // namespace varnholt
