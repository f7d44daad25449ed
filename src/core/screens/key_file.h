#pragma once
// The player's key file ("keys.txt" in the config folder): one command a line, its keys after an
// equals sign, separated by spaces; lines starting with # are comments.
//
//   skip-turn = E
//   north = Up Num+8
//
// A line that cannot be used (no such command, a key Qt does not know, a key another command of the
// same screen already has, a command named twice) leaves that command at its default keys and is
// reported with its number; the other lines still count. Commands the file does not name keep
// their defaults. The key names are Qt's portable ones, so the file reads the same everywhere.

#include <QKeyEvent>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_commands.h"

namespace varnholt::ui {

struct KeyFileRead {
    KeyBindings bindings;
    bool missing = false;
    std::vector<std::string> problems;  // "line 4: ..." each
};

// Qt's portable name of a single key ("Esc" for "Escape"); empty when it names no single key.
std::string NormalizedKeyName(std::string_view text);
KeyFileRead ParseKeyFile(std::string_view text);
// A missing file gives the defaults; an unreadable one the defaults and a problem.
KeyFileRead ReadKeyFile(const std::filesystem::path& file);
// The key file for `bindings`, each line with a comment saying what the command does.
std::string KeyFileText(const KeyBindings& bindings);
// Writes it atomically; an empty string on success, else why not.
std::string WriteKeyFile(const std::filesystem::path& file, const KeyBindings& bindings);

// Whether the key press is one of the command's keys. Keys on the numeric keypad match the plain
// names too ("Up" takes the keypad's arrow), "Num+8" only the keypad; auto-repeats never match.
bool KeyMatches(const KeyBindings& bindings, KeyCommand command, const QKeyEvent& event);

}  // namespace varnholt::ui
