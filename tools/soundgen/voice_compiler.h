// Turns the tokens of one voice of a section into timed notes.
#pragma once

#include "soundgen/score.h"

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct Token {
    std::string text;
    int line = 0;
};

// Splits one line of a voice into tokens; "(", "[", "|" and ">" stand alone even when written
// against a note, ")*3" and "]:q" stay whole.
void TokenizeVoiceLine(std::string_view body, int line, std::vector<Token>& out);

// A note of a section: times from the section's start, length as written (the gate applies later).
struct SectionNote {
    std::int64_t tick = 0;
    std::int64_t writtenLength = 0;
    int track = 0;
    int key = 60;
    int velocity = 80;
};

struct VoiceResult {
    std::int64_t length = 0;
    std::vector<SectionNote> notes;
};

// Compiles the tokens of the voice `label` on track `track`; bar lines are checked against
// `barTicks`. Throws ScoreError naming the line of the offending token.
VoiceResult CompileVoice(const std::vector<Token>& tokens, const std::string& label, int track,
                         std::int64_t barTicks);

} // namespace soundgen
