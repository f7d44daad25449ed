/*
 * Splits a source line into words and quoted texts, reads integers from them, and writes texts
 * back in quoted form. Tokenize scans left to right and stops at the first fault, returning its
 * message. Quote emits only escapes Tokenize accepts, so a quoted text survives the round trip.
 */
#include "scenario/source_tokens.h"

#include <limits>

#include "context/scenario_loader.h"

namespace varnholt::scenario {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Tokenize(std::string_view line, std::vector<Token>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        // '#' starts a comment only where a token could start; within a bare word it is kept, so
        // `a#b` is one word.
        if (line[i] == '#') break;
        Token token;
        if (line[i] != '"') {
            while (i < line.size() && !IsSpace(line[i])) token.text += line[i++];
            tokens.push_back(std::move(token));
            continue;
        }
        token.quoted = true;
        ++i;
        for (;;) {
            if (i >= line.size()) return "a quoted text is not closed";
            const char c = line[i++];
            if (c == '"') break;
            if (c != '\\') {
                token.text += c;
                continue;
            }
            if (i >= line.size()) return "a quoted text ends in a lone backslash";
            const char e = line[i++];
            switch (e) {
            case '\\': token.text += '\\'; break;
            case '"': token.text += '"'; break;
            case 'n': token.text += '\n'; break;
            case 't': token.text += '\t'; break;
            case 'r': token.text += '\r'; break;
            case 'x': {
                // A digit past the end of the line counts as -1, so a cut-off escape is rejected
                // too. `\x4a` gives 4 * 16 + 10 = 74.
                const int high = i < line.size() ? HexDigit(line[i]) : -1;
                const int low = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
                if (high < 0 || low < 0) return "\\x needs two hex digits";
                token.text += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return std::string("unknown escape \\") + e;
            }
        }
        // `"a"b` is rejected here, while `"a"#b` is a text and a comment.
        if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') return "a quoted text runs into the next word";
        tokens.push_back(std::move(token));
    }
    return {};
}

bool ParseInteger(const Token& token, int32_t& value) {
    const std::string& t = token.text;
    if (token.quoted || t.empty()) return false;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        magnitude = magnitude * 10 + (t[i] - '0');
        // The limit is 2147483648, one above the int32 maximum, so -2147483648 passes; the same
        // number without a minus is refused below. Testing after every digit also keeps the int64
        // from overflowing on long input.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    const int64_t signedValue = t[0] == '-' ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

bool IsPlainName(std::string_view name) {
    if (!IsSafeScenarioName(std::string(name))) return false;
    return name.find_first_of(" \"#[]") == std::string_view::npos;
}

std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and fall
        // under 0x20; they are kept as they are. A newline, 0x0a, becomes `\x0a`.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace varnholt::scenario
