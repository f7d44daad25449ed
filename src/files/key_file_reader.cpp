/*
 * Turns the text of a key file into key bindings and bindings back into such a text. Parsing
 * starts from the default keys and takes the lines in order, so the first line to claim a key on a
 * screen keeps it and a later line wanting it is refused. Once the last line is read, the commands
 * that no line has bound lose the default keys the file gave away. Two vectors indexed by command
 * carry the state between these steps: whether a line has bound the command, and which one.
 * Problems are collected as texts and do not stop the parsing.
 */
#include "files/key_file_reader.h"

#include <algorithm>
#include <utility>

#include "files/file_ops.h"

namespace varnholt {
namespace {

std::string_view Trimmed(std::string_view text) { return TrimmedOf(text, " \t\r"); }

// The words are views into `text` and last only as long as the characters behind it. Repeated
// blanks give no empty words: " Up  Num+8 " yields "Up" and "Num+8".
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0;;) {
        at = text.find_first_not_of(" \t\r\v\f", at);
        if (at == std::string_view::npos) return words;
        const std::size_t end = std::min(text.find_first_of(" \t\r\v\f", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
}

// kEveryScreen is a bit of its own that a plain mask test would not match with kDungeon, so a
// command read everywhere is made to clash with the others explicitly.
bool SharePlace(KeyCommand a, KeyCommand b) {
    const unsigned pa = InfoOf(a).places;
    const unsigned pb = InfoOf(b).places;
    return (pa & pb) != 0 || ((pa | pb) & kEveryScreen) != 0;
}

// The command other than `command` that already holds `key` on a screen `command` is used on.
KeyCommand Holder(const KeyBindings& bindings, const std::vector<bool>& settled, KeyCommand command,
                  const std::string& key) {
    // Commands that no line has bound are passed over: their default keys do not block a line of
    // the file, but are taken away in the last loop of ParseKeyFile.
    for (const KeyCommandInfo& info : KeyCommandTable()) {
        if (info.command == command || !settled[static_cast<std::size_t>(info.command)] ||
            !SharePlace(info.command, command))
            continue;
        const auto& held = bindings.of(info.command);
        if (std::find(held.begin(), held.end(), key) != held.end()) return info.command;
    }
    return KeyCommand::Count;
}

void AddProblem(KeyFileRead& result, std::string problem) {
    if (result.problems.size() < kShownKeyFileProblems) result.problems.push_back(std::move(problem));
    else ++result.moreProblems;
}

}  // namespace

KeyFileRead ParseKeyFile(std::string_view text, KeyNameNormalizer normalize) {
    KeyFileRead result;
    KeyBindings& bindings = result.bindings;
    std::vector<bool> settled(kKeyCommandCount, false);  // bound by a line of the file
    std::vector<int> lineOf(kKeyCommandCount, 0);
    int number = 0;
    std::size_t at = 0;
    // Without a newline at the end, `end` becomes the text's size and `at` one more, which ends
    // the loop. After a final newline one empty piece is still read, and skipped as an empty line.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') continue;
        // Only the line's start is quoted: a line may be anything, of any length.
        auto refuse = [&](const std::string& why) {
            AddProblem(result, "line " + std::to_string(number) + " (\"" + StartOfText(line) + "\"): " + why);
        };
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            refuse("no \"=\" between the command and its keys; the line is ignored");
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        const KeyCommand command = KeyCommandNamed(name);
        if (command == KeyCommand::Count) {
            refuse("there is no command \"" + StartOfText(name) + "\"; the line is ignored");
            continue;
        }
        const auto index = static_cast<std::size_t>(command);
        const std::string fallback =
            " \"" + std::string(name) + "\" keeps its default keys (" + KeyNames(KeyBindings{}, command) + ")";
        // Only an accepted line sets `settled`, so after a refused line a later one may still bind
        // the same command.
        if (settled[index]) {
            refuse("\"" + std::string(name) + "\" was given its keys on line " + std::to_string(lineOf[index]) +
                   " already; this line is ignored");
            continue;
        }
        std::vector<std::string> keys;
        std::string wrong;
        for (const std::string_view word : Words(line.substr(equals + 1))) {
            // Keys are compared in the normalizer's one spelling, so "Escape" and "Esc" clash as
            // the same key.
            const std::string key = normalize(word);
            if (key.empty()) {
                wrong = "\"" + StartOfText(word) + "\" is not a key name";
                break;
            }
            if (const KeyCommand holder = Holder(bindings, settled, command, key); holder != KeyCommand::Count) {
                wrong = key + " is already the key of \"" + std::string(InfoOf(holder).name) + "\" on line " +
                        std::to_string(lineOf[static_cast<std::size_t>(holder)]);
                break;
            }
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        if (wrong.empty() && keys.empty()) wrong = "no key is given";
        // One bad word refuses the whole line. The keys before it were gathered only in `keys`, so
        // the bindings still hold the command's defaults.
        if (!wrong.empty()) {
            refuse(wrong + ";" + fallback);
            continue;
        }
        bindings.of(command) = keys;
        settled[index] = true;
        lineOf[index] = number;
    }
    // A default key that a line of the file gave to another command of the same screen is dropped.
    for (const KeyCommandInfo& info : KeyCommandTable()) {
        // This waits until all lines are read, because the line that takes a default key may stand
        // anywhere in the file. Commands bound by a line are skipped, as their keys were checked
        // when that line was read.
        if (settled[static_cast<std::size_t>(info.command)]) continue;
        std::vector<std::string> kept;
        std::vector<std::pair<std::string, int>> dropped;  // the key and the line that took it
        for (const std::string& key : bindings.of(info.command)) {
            const KeyCommand holder = Holder(bindings, settled, info.command, key);
            if (holder == KeyCommand::Count) kept.push_back(key);
            else dropped.emplace_back(key, lineOf[static_cast<std::size_t>(holder)]);
        }
        // Stored before the message is worded, since KeyNames reads the remaining keys from the
        // bindings.
        bindings.of(info.command) = kept;
        const std::string now = kept.empty() ? "no key" : "only " + KeyNames(bindings, info.command);
        for (const auto& [key, line] : dropped)
            AddProblem(result, "line " + std::to_string(line) + ": " + key + " was a default key of \"" +
                                   std::string(info.name) + "\", which now has " + now);
    }
    return result;
}

KeyFileRead ReadKeyFile(const std::filesystem::path& file, KeyNameNormalizer normalize) {
    const FileRead read = ReadRegularFile(file, kKeyFileLimit);
    if (read.outcome == FileReadOutcome::Read) return ParseKeyFile(read.bytes, normalize);
    KeyFileRead result;
    // The bindings are the defaults already, from their constructor; the flag lets a caller tell
    // an absent file from one that could not be read.
    result.missing = read.outcome == FileReadOutcome::Missing;
    result.fileError = read.error;
    return result;
}

// Writes a line for each command of the table, including those still at their defaults, in the
// form ParseKeyFile reads. The descriptions go on # lines, which the parser skips.
std::string KeyFileText(const KeyBindings& bindings) {
    std::string text =
        "# Varnholt's keys: one command a line, its keys after \"=\", separated by spaces.\n"
        "# Key names as Qt writes them: A..Z, 0..9, F1..F12, Space, Return, Enter (the keypad's), Esc, Up,\n"
        "# Down, Left, Right, Pause; with Alt+, Ctrl+ or Shift+ before them; Num+ for the numeric keypad.\n"
        "# Two commands used on the same screen cannot share a key. Delete this file to get the defaults.\n";
    for (const KeyCommandInfo& info : KeyCommandTable()) {
        text += "\n# " + std::string(info.what) + "\n";
        text += std::string(info.name) + " =";
        for (const std::string& key : bindings.of(info.command)) text += " " + key;
        text += "\n";
    }
    return text;
}

}  // namespace varnholt
