#pragma once
// The player's key file with Qt's key names: the parser and reader of files/key_file_reader.h given
// Qt's portable names ("Esc", "Num+8"), the writer, and the match of a key press.

#include <QKeyEvent>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/key_commands.h"
#include "files/key_file_reader.h"

namespace varnholt::ui {

using varnholt::KeyFileRead;
using varnholt::KeyFileText;

// Qt's portable name of a single key ("Esc" for "Escape"); empty when it names no single key.
std::string NormalizedKeyName(std::string_view text);
KeyFileRead ParseKeyFile(std::string_view text);
// A missing file gives the defaults; an unreadable one the defaults and its fileError.
KeyFileRead ReadKeyFile(const std::filesystem::path& file);
// Writes the key file for `bindings` atomically into an existing folder; an empty string on success,
// else why not.
std::string WriteKeyFile(const std::filesystem::path& file, const KeyBindings& bindings);

// Whether the key press is one of the command's keys. Keys on the numeric keypad match the plain
// names too ("Up" takes the keypad's arrow), "Num+8" only the keypad; auto-repeats never match.
bool KeyMatches(const KeyBindings& bindings, KeyCommand command, const QKeyEvent& event);

}  // namespace varnholt::ui
