#pragma once
// The words of one source line: bare words, "quoted texts" with escapes (\\ \" \n \t \r \xHH), and
// '#' comments. Shared by the parser and the writer, so that what one quotes the other reads back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::scenario {

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into tokens. Returns an empty string on success, else what is wrong.
std::string Tokenize(std::string_view line, std::vector<Token>& tokens);

// A whole token that is a plain decimal int32 (optional sign, no blanks, no overflow).
bool ParseInteger(const Token& token, int32_t& value);

// A file name that can stand as a bare word and in a section header: a safe scenario name without
// blanks, quotes, brackets or '#'.
bool IsPlainName(std::string_view name);

// A text as the parser reads it back: in double quotes, with every byte the line cannot hold escaped.
std::string Quote(std::string_view text);

}  // namespace varnholt::scenario
