/*
 * Turns the text of an ini-style settings file into player settings plus a list of problems.
 * Entries splits the text into lines and maps "section/key" to unescaped values; Reader then looks
 * up one key per setting, checks its value and overwrites the matching field only when that value
 * is valid. The fields start at their defaults, so a missing key or a refused value leaves the
 * default in place, and only the refused value is reported. Reading from disk is a thin step in
 * front of the same parsing.
 */
#include "files/settings_file_reader.h"

#include <algorithm>
#include <map>
#include <optional>

#include "files/file_ops.h"

namespace varnholt {
namespace {

std::string_view Trimmed(std::string_view text) { return TrimmedOf(text, " \t\r\v\f"); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A code comes from at most four hex or three octal digits, so it stays below 0x10000 and three
// bytes are enough. Code 0xE9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3
// A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | ((code >> 12) & 0x0F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A value as Qt's settings file holds it. More than one item (an unquoted ",") is a list, which has
// no text; nullopt then.
std::optional<std::string> UnescapedValue(std::string_view text) {
    std::vector<std::string> items(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char e = text[++i];
            switch (e) {
            case 'a': items.back() += '\a'; break;
            case 'b': items.back() += '\b'; break;
            case 'f': items.back() += '\f'; break;
            case 'n': items.back() += '\n'; break;
            case 'r': items.back() += '\r'; break;
            case 't': items.back() += '\t'; break;
            case 'v': items.back() += '\v'; break;
            case 'x': {
                unsigned code = 0;
                int digits = 0;
                while (i + 1 < text.size() && digits < 4 && HexDigit(text[i + 1]) >= 0) {
                    code = code * 16 + static_cast<unsigned>(HexDigit(text[++i]));
                    ++digits;
                }
                AppendUtf8(items.back(), code);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    unsigned code = static_cast<unsigned>(e - '0');
                    // Up to two more octal digits follow the first: \101 gives (1 * 8 + 0) * 8 + 1
                    // = 65, the letter A.
                    for (int n = 0; n < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++n)
                        code = code * 8 + static_cast<unsigned>(text[++i] - '0');
                    AppendUtf8(items.back(), code);
                } else {
                    items.back() += e;  // \" \\ \; \, and any other character stand for themselves
                }
            }
        } else if (!quoted && c == ';') {
            break;  // a comment
        } else if (!quoted && c == ',') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    if (items.size() != 1) return std::nullopt;
    // Trimmed again because a comment cut off above leaves the blanks before it: 80 ; loud is "80
    // " at this point.
    std::string value(Trimmed(items.front()));
    if (value.rfind("@@", 0) == 0) value.erase(0, 1);
    return value;
}

// "section/key" to value; the last of a key counts.
std::map<std::string, std::optional<std::string>> Entries(std::string_view text) {
    std::map<std::string, std::optional<std::string>> entries;
    std::string section;
    for (std::size_t at = 0; at <= text.size();) {
        // A last line without a newline ends at the size of the text; at then moves one past it,
        // which ends the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // For [game] the bracket is at 5, so 4 characters are taken from position 1; without a
            // closing bracket the rest of the line is the name.
            section = std::string(Trimmed(line.substr(1, (close == std::string_view::npos ? line.size() : close) - 1)));
            // Qt stores keys that have no section under [General], so they are kept here by their
            // bare name.
            if (section == "General") section.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key(Trimmed(line.substr(0, equals)));
        entries[section.empty() ? key : section + "/" + key] = UnescapedValue(Trimmed(line.substr(equals + 1)));
    }
    return entries;
}

// Keeps its own copy of the entries but only references to the file name and the problems, so both
// must outlive it. Each setter expects its field to hold the default already, since a refused
// value leaves the field as it is and reports its content as the value used.
class Reader {
public:
    Reader(std::string_view text, const std::filesystem::path& file, std::vector<std::string>& problems)
        : entries_(Entries(text)), file_(file), problems_(problems) {}

    void Switch(const char* key, bool& out) {
        const auto text = Text(key);
        if (!text) return;
        if (*text == "true") out = true;
        else if (*text == "false") out = false;
        else Problem(key, *text, "true or false", out ? "true" : "false");
    }

    void Volume(const char* key, int& out) {
        const auto text = Text(key);
        if (!text) return;
        // Qt's whole numbers: an optional sign and decimal digits, nothing else.
        const std::string& t = *text;
        std::size_t i = t.size() > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
        // At most nine digits keep std::stol in range even where long has 32 bits, so it cannot
        // throw here. The -1 for everything else fails the range check below, which refuses 12x,
        // an empty text and 1000000000 alike.
        const bool digits =
            i < t.size() && t.size() - i <= 9 && t.find_first_not_of("0123456789", i) == std::string::npos;
        const long value = digits ? std::stol(t) : -1;
        if (value >= 0 && value <= kMaxVolume) out = static_cast<int>(value);
        else Problem(key, t, "a whole number from 0 to 100", std::to_string(out));
    }

    void Scale(ScaleSetting& out) {
        const auto text = Text(setting::kScale);
        if (!text) return;
        if (auto scale = ParseScaleSetting(*text)) out = *scale;
        else Problem(setting::kScale, *text, "auto, fit or a whole number from 1 to 8", ScaleSettingText(out));
    }

    void KeyFile(std::string& out) {
        const auto text = Text(setting::kKeyFile);
        if (!text) return;
        if (IsKeyFileSetting(*text)) out = *text;
        else Problem(setting::kKeyFile, *text, "a file name in the config folder or a full path", out);
    }

private:
    // The value of `key`, or nothing when the file does not have it (a list reads as empty).
    std::optional<std::string> Text(const char* key) const {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return std::nullopt;
        // No setter accepts an empty text, so a list ends as a reported problem and is not
        // mistaken for a missing key.
        return found->second.value_or(std::string());
    }

    void Problem(const char* key, const std::string& value, const char* expected, const std::string& used) {
        problems_.push_back("\"" + file_.string() + "\": " + key + " = \"" + StartOfText(value) + "\" is not " +
                            expected + "; " + used + " is used");
    }

    const std::map<std::string, std::optional<std::string>> entries_;
    const std::filesystem::path& file_;
    std::vector<std::string>& problems_;
};

}  // namespace

SettingsRead ParseSettingsText(std::string_view text, const std::filesystem::path& file) {
    SettingsRead result;
    PlayerSettings& s = result.settings;
    Reader read(text, file, result.problems);
    read.Switch(setting::kFullScreen, s.fullScreen);
    read.Scale(s.scale);
    read.Volume(setting::kMusicVolume, s.musicVolume);
    read.Volume(setting::kEffectsVolume, s.effectsVolume);
    read.Switch(setting::kAutosave, s.autosave);
    read.KeyFile(s.keyFile);
    return result;
}

SettingsRead ReadSettingsFile(const std::filesystem::path& file) {
    const FileRead read = ReadRegularFile(file, kSettingsFileLimit);
    if (read.outcome == FileReadOutcome::Read) return ParseSettingsText(read.bytes, file);
    SettingsRead result;
    // A missing file is only flagged, while any other failure adds one problem; the settings keep
    // their defaults in both cases.
    result.missing = read.outcome == FileReadOutcome::Missing;
    if (!result.missing) result.problems.push_back(FileProblem(file, read.error) + "; the default settings are used");
    return result;
}

bool IsKeyFileSetting(const std::string& name) {
    if (name.empty()) return false;
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and UTF-8
    // letters would count as control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (name.front() == '/') return true;
    // A name that is not a full path may not leave the config folder or enter a subfolder:
    // keys.txt passes, while sub/keys.txt and .. are refused.
    return name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace varnholt
