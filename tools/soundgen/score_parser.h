// Reads the note files of data/music (format described in docs/music.md).
#pragma once

#include "soundgen/score.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace soundgen {

// A mistake in a note file; the message starts with the line number.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message);
    int Line() const { return line_; }

private:
    int line_;
};

Score ParseScore(std::string_view text);
Score LoadScore(const std::string& path);

// Length in ticks of a duration such as "q", "e.", "q3" or "h+e"; throws std::invalid_argument.
std::int64_t ParseDuration(std::string_view text);

// MIDI key of a pitch such as "c4" (60), "f#3" or "bb2", or of a drum name such as "snare";
// returns -1 when the text is neither.
int ParsePitch(std::string_view text);

} // namespace soundgen
