// Pitches, drum names and durations of the note files.
#include "soundgen/score_parser.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

struct DrumName {
    std::string_view name;
    int key;
};

// General MIDI percussion keys under short names; toms run from high (tom1) to low (tom6).
constexpr std::array<DrumName, 24> kDrums{{
    {"kick", 36}, {"kick2", 35}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"snare2", 40},
    {"hat", 42}, {"phat", 44}, {"ohat", 46}, {"crash", 49}, {"crash2", 57}, {"ride", 51},
    {"bell", 53}, {"china", 52}, {"splash", 55}, {"tamb", 54}, {"cowbell", 56},
    {"tom1", 50}, {"tom2", 48}, {"tom3", 47}, {"tom4", 45}, {"tom5", 43}, {"tom6", 41},
    {"triangle", 81},
}};

// Reads one letter, any number of dots, then an optional 3 for a triplet; anything left over is
// rejected. "q." gives 480 + 240 = 720 and "e3" gives 240 * 2 / 3 = 160.
std::int64_t ParseDurationTerm(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("empty duration");
    std::int64_t ticks = 0;
    switch (text[0]) {
    case 'w': ticks = 4 * kTicksPerQuarter; break;
    case 'h': ticks = 2 * kTicksPerQuarter; break;
    case 'q': ticks = kTicksPerQuarter; break;
    case 'e': ticks = kTicksPerQuarter / 2; break;
    case 's': ticks = kTicksPerQuarter / 4; break;
    case 't': ticks = kTicksPerQuarter / 8; break;
    default: throw std::invalid_argument("unknown duration '" + std::string(text) + "'");
    }
    std::size_t at = 1;
    std::int64_t dotted = ticks;
    // Each dot adds half of what the previous one added: "q.." is 480 + 240 + 120 = 840.
    std::int64_t added = ticks / 2;
    while (at < text.size() && text[at] == '.') {
        dotted += added;
        added /= 2;
        ++at;
    }
    ticks = dotted;
    if (at < text.size() && text[at] == '3') {
        // Multiplying first matters in integer arithmetic, where 2 / 3 alone would be zero.
        ticks = ticks * 2 / 3;
        ++at;
    }
    if (at != text.size()) throw std::invalid_argument("unknown duration '" + std::string(text) + "'");
    return ticks;
}

} // namespace

// Adds up terms joined by plus signs, so "q+e" is 720. A leading, doubled or trailing plus leaves
// an empty term, which throws.
std::int64_t ParseDuration(std::string_view text) {
    std::int64_t total = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = text.find('+', start);
        total += ParseDurationTerm(text.substr(start, plus == std::string_view::npos ? plus : plus - start));
        if (plus == std::string_view::npos) return total;
        start = plus + 1;
    }
}

// Tries drum names first, then a letter, an optional accidental and one octave digit. Unknown text
// returns -1, whereas ParseDuration throws.
int ParsePitch(std::string_view text) {
    for (const DrumName& drum : kDrums)
        if (drum.name == text) return drum.key;
    if (text.size() < 2) return -1;
    // Semitones are counted from c, where the octave number changes, so a and b are the highest.
    static constexpr std::array<int, 7> kSteps{9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    const char letter = text[0];
    if (letter < 'a' || letter > 'g') return -1;
    int key = kSteps[static_cast<std::size_t>(letter - 'a')];
    std::size_t at = 1;
    // A b here is a flat only if something follows it. "bb3" is 11 - 1 + 48 = 58, while "ab" fails
    // the digit test.
    if (text[at] == '#') {
        ++key;
        ++at;
    } else if (text[at] == 'b' && at + 1 < text.size()) {
        --key;
        ++at;
    }
    if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
    const int octave = text[at] - '0';
    key += (octave + 1) * 12; // c4 is middle C, key 60
    // The highest pitch accepted is g9, key 127; "g#9" comes to 128 and is refused.
    return key >= 0 && key <= 127 ? key : -1;
}

} // namespace soundgen
