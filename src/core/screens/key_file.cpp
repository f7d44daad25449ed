/*
 * Turns the text of a key file into key bindings and back, and tests key presses against them.
 * Parsing takes two passes: lines of the file first claim keys for commands, then the commands no
 * line settled lose the default keys claimed on their screens. Key names from the file are brought
 * to one Qt spelling first, so clashes are found by comparing strings. A bad line does not stop
 * the parser; it becomes a problem text and the bindings stay usable.
 */
#include "core/screens/key_file.h"

#include <QKeySequence>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/atomic_file.h"

namespace varnholt::ui {
namespace {

// Carriage returns count as blanks because ReadKeyFile opens the file in binary mode, so a line
// ending in "\r\n" still has its "\r" here. The result points into `text` and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// `places` is a bit mask. Leaving kEveryScreen aside, masks 1 and 2 have no common bit and may
// share a key, while 1 and 3 may not; kEveryScreen on either side clashes with whatever the other
// has.
bool SharePlace(KeyCommand a, KeyCommand b) {
    const unsigned pa = InfoOf(a).places;
    const unsigned pb = InfoOf(b).places;
    return (pa & pb) != 0 || ((pa | pb) & kEveryScreen) != 0;
}

// The command other than `command` that already holds `key` on a screen `command` is used on.
KeyCommand Holder(const KeyBindings& bindings, const std::vector<bool>& settled, KeyCommand command,
                  const std::string& key) {
    // Only settled commands can be holders. A default key therefore does not block a line of the
    // file; the second pass of ParseKeyFile takes it away from the default instead.
    for (const KeyCommandInfo& info : KeyCommandTable()) {
        if (info.command == command || !settled[static_cast<std::size_t>(info.command)] ||
            !SharePlace(info.command, command))
            continue;
        const auto& held = bindings.of(info.command);
        if (std::find(held.begin(), held.end(), key) != held.end()) return info.command;
    }
    return KeyCommand::Count;
}

}  // namespace

std::string NormalizedKeyName(std::string_view text) {
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QKeySequence::PortableText);
    // The count is tested first because sequence[0] needs an entry. "Ctrl+K, Ctrl+S" is two key
    // presses and so gives an empty name.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0) return {};
    return sequence.toString(QKeySequence::PortableText).toStdString();
}

KeyFileRead ParseKeyFile(std::string_view text) {
    KeyFileRead result;
    KeyBindings& bindings = result.bindings;
    std::vector<bool> settled(kKeyCommandCount, false);  // bound by a line of the file
    std::vector<int> lineOf(kKeyCommandCount, 0);
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        // After the last newline find gives npos, which min cuts to the size of the text; `at`
        // then becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') continue;
        auto refuse = [&](const std::string& why) {
            result.problems.push_back("line " + std::to_string(number) + " (\"" + std::string(line) + "\"): " + why);
        };
        // The first "=" splits the line, so a key such as "Ctrl+=" can still stand on the right.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            refuse("no \"=\" between the command and its keys; the line is ignored");
            continue;
        }
        const std::string name(Trimmed(line.substr(0, equals)));
        const KeyCommand command = KeyCommandNamed(name);
        // Count means an unknown name and has to be refused before the command serves as an index.
        if (command == KeyCommand::Count) {
            refuse("there is no command \"" + name + "\"; the line is ignored");
            continue;
        }
        const auto index = static_cast<std::size_t>(command);
        const std::string fallback =
            " \"" + name + "\" keeps its default keys (" + KeyNames(KeyBindings{}, command) + ")";
        // The first usable line wins. A refused line leaves `settled` false, so a later one can
        // still give the command its keys.
        if (settled[index]) {
            refuse("\"" + name + "\" was given its keys on line " + std::to_string(lineOf[index]) +
                   " already; this line is ignored");
            continue;
        }
        // Keys are collected aside because one bad or taken word refuses the whole line;
        // `bindings` changes only after all its words have passed.
        std::vector<std::string> keys;
        std::string wrong;
        for (const std::string& word : Words(line.substr(equals + 1))) {
            const std::string key = NormalizedKeyName(word);
            if (key.empty()) {
                wrong = "\"" + word + "\" is not a key name";
                break;
            }
            if (const KeyCommand holder = Holder(bindings, settled, command, key); holder != KeyCommand::Count) {
                wrong = key + " is already the key of \"" + std::string(InfoOf(holder).name) + "\" on line " +
                        std::to_string(lineOf[static_cast<std::size_t>(holder)]);
                break;
            }
            // "Escape Esc" stores a single Esc, since both words have the same normalized name.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        if (wrong.empty() && keys.empty()) wrong = "no key is given";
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
        if (settled[static_cast<std::size_t>(info.command)]) continue;
        std::vector<std::string> kept;
        std::vector<std::pair<std::string, int>> dropped;  // the key and the line that took it
        for (const std::string& key : bindings.of(info.command)) {
            const KeyCommand holder = Holder(bindings, settled, info.command, key);
            if (holder == KeyCommand::Count) kept.push_back(key);
            else dropped.emplace_back(key, lineOf[static_cast<std::size_t>(holder)]);
        }
        bindings.of(info.command) = kept;
        // KeyNames reads `bindings`, so the kept keys must be stored before this text is made.
        const std::string now = kept.empty() ? "no key" : "only " + KeyNames(bindings, info.command);
        for (const auto& [key, line] : dropped)
            result.problems.push_back("line " + std::to_string(line) + ": " + key + " was a default key of \"" +
                                      std::string(info.name) + "\", which now has " + now);
    }
    return result;
}

KeyFileRead ReadKeyFile(const std::filesystem::path& file) {
    std::error_code ec;
    // An error in `ec` does not prove the file absent, so the code goes on and tries to open it.
    if (!std::filesystem::exists(file, ec) && !ec) {
        KeyFileRead result;
        result.missing = true;
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in && !in.eof()) {
        KeyFileRead result;
        result.problems.push_back("it cannot be read; the default keys are used");
        return result;
    }
    return ParseKeyFile(text.str());
}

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

std::string WriteKeyFile(const std::filesystem::path& file, const KeyBindings& bindings) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The result is that of the write alone; an error from making the folder is not returned.
    return WriteFileAtomically(file, KeyFileText(bindings));
}

bool KeyMatches(const KeyBindings& bindings, KeyCommand command, const QKeyEvent& event) {
    if (event.isAutoRepeat()) return false;
    // These four modifiers must agree exactly, so a binding "E" ignores Ctrl+E. The keypad bit is
    // left out because it is tested in one direction only, further down.
    const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const std::string& name : bindings.of(command)) {
        const QKeySequence sequence =
            QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
        if (sequence.count() != 1) continue;
        const QKeyCombination bound = sequence[0];
        if (bound.key() != event.key()) continue;
        if ((bound.keyboardModifiers() & relevant) != (event.modifiers() & relevant)) continue;
        if (bound.keyboardModifiers().testFlag(Qt::KeypadModifier) && !keypad) continue;
        return true;
    }
    return false;
}

}  // namespace varnholt::ui
