/*
 * Turns the written tokens of one voice into timed notes. TokenizeVoiceLine cuts each line into
 * tokens, appending to the list of the voice; CompileVoice then runs a VoiceCompiler over the
 * whole list. CompileRange dispatches each token and calls itself for repeated groups, while
 * position, duration, dynamic and accent carry on from token to token. Mistakes it detects become
 * ScoreErrors with the line of the token concerned.
 */
#include "soundgen/voice_compiler.h"

#include "soundgen/score_parser.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Takes the text after the '!', either a named mark or 'v' with a number, such as "v100". The
// result is -1 for other text and for numbers outside 1..127. The digit test is needed because
// stoi alone would accept "9x" as 9.
int VelocityOf(const std::string& mark) {
    static const std::pair<const char*, int> kMarks[] = {
        {"ppp", 24}, {"pp", 36}, {"p", 50}, {"mp", 64}, {"mf", 80}, {"f", 96}, {"ff", 112}, {"fff", 124},
    };
    for (const auto& [name, velocity] : kMarks)
        if (mark == name) return velocity;
    if (mark.size() > 1 && mark[0] == 'v' &&
        std::all_of(mark.begin() + 1, mark.end(), [](unsigned char c) { return std::isdigit(c); })) {
        const int velocity = std::stoi(mark.substr(1));
        if (velocity >= 1 && velocity <= 127) return velocity;
    }
    return -1;
}

std::string Quarters(std::int64_t ticks) {
    std::ostringstream out;
    out << static_cast<double>(ticks) / kTicksPerQuarter;
    return out.str();
}

// Holds references to the tokens and the label, so both must outlive it. It is good for one Run,
// which moves the notes out.
class VoiceCompiler {
public:
    VoiceCompiler(const std::vector<Token>& tokens, const std::string& label, int track, std::int64_t barTicks)
        : tokens_(tokens), label_(label), track_(track), barTicks_(barTicks) {}

    VoiceResult Run() {
        CompileRange(0, tokens_.size());
        return {position_, std::move(notes_)};
    }

private:
    [[noreturn]] void Fail(const Token& token, const std::string& message) const {
        throw ScoreError(token.line, "voice '" + label_ + "': " + message);
    }

    // A duration stays in force until another is written, also when it came from a rest or a hold:
    // in "c4:e d4" both notes are eighths. The first note without one is a quarter.
    std::int64_t DurationOf(const Token& token, std::string_view text) {
        if (text.empty()) return duration_;
        try {
            duration_ = ParseDuration(text);
        } catch (const std::invalid_argument& error) {
            Fail(token, error.what());
        }
        return duration_;
    }

    // Counts nested groups, so the result belongs to the '(' at `open`. Closing tokens are matched
    // by their first character because they carry the repeat count, as in ")*2".
    std::size_t MatchingClose(std::size_t open) const {
        int depth = 0;
        for (std::size_t at = open; at < tokens_.size(); ++at) {
            if (tokens_[at].text == "(") ++depth;
            if (tokens_[at].text[0] == ')' && --depth == 0) return at;
        }
        Fail(tokens_[open], "'(' is never closed");
    }

    int RepeatCount(const Token& close) const {
        const std::string& text = close.text;
        if (text.size() < 3 || text[1] != '*' ||
            !std::all_of(text.begin() + 2, text.end(), [](unsigned char c) { return std::isdigit(c); }))
            Fail(close, "a group ends with ')*N', not '" + text + "'");
        const int count = std::stoi(text.substr(2));
        if (count < 1 || count > 64) Fail(close, "repeat count " + text.substr(2) + " out of 1..64");
        return count;
    }

    // The keys share one start and the position advances once. An accent adds 16 for this note or
    // chord only: 124 becomes 140 and is capped at 127.
    void Emit(const std::vector<int>& keys, std::int64_t length) {
        int velocity = velocity_ + (accent_ ? 16 : 0);
        velocity = std::min(velocity, 127);
        accent_ = false;
        lastChord_.clear();
        for (int key : keys) {
            // Indexes rather than pointers, since notes_ may move as it grows.
            lastChord_.push_back(notes_.size());
            notes_.push_back({position_, length, track_, key, velocity});
        }
        position_ += length;
    }

    // Leaves `at` on the closing token, so the caller's loop goes on right behind the chord. The
    // duration hangs on that token, as in "]:h".
    void CompileChord(std::size_t& at, std::size_t end) {
        const Token& open = tokens_[at];
        std::vector<int> keys;
        for (++at; at < end && tokens_[at].text[0] != ']'; ++at) {
            const int key = ParsePitch(tokens_[at].text);
            if (key < 0) Fail(tokens_[at], "'" + tokens_[at].text + "' is not a pitch");
            keys.push_back(key);
        }
        if (at >= end) Fail(open, "'[' is never closed");
        const std::string& close = tokens_[at].text;
        if (keys.empty()) Fail(open, "empty chord");
        if (close.size() > 1 && close[1] != ':') Fail(tokens_[at], "expected ']' or ']:duration'");
        const std::int64_t length =
            DurationOf(tokens_[at], close.size() > 1 ? std::string_view(close).substr(2) : std::string_view());
        Emit(keys, length);
    }

    void CompileSingle(const Token& token) {
        const std::string& text = token.text;
        const std::size_t colon = text.find(':');
        const std::string name = text.substr(0, colon);
        const std::int64_t length =
            DurationOf(token, colon == std::string::npos ? std::string_view() : std::string_view(text).substr(colon + 1));
        if (name == "r") {
            // A rest uses up a pending accent and forgets the last chord, so a '~' after it is an
            // error.
            accent_ = false;
            lastChord_.clear();
            position_ += length;
        } else if (name == "~") {
            if (lastChord_.empty()) Fail(token, "'~' holds a note, but none precedes it");
            // A hold adds no note but lengthens each note of the last chord: "c4:q ~:e" is one
            // note of 1.5 quarters.
            for (std::size_t index : lastChord_) notes_[index].writtenLength += length;
            position_ += length;
        } else {
            const int key = ParsePitch(name);
            if (key < 0) Fail(token, "'" + name + "' is not a pitch, a drum or a rest");
            Emit({key}, length);
        }
    }

    void CompileRange(std::size_t begin, std::size_t end) {
        for (std::size_t at = begin; at < end; ++at) {
            const Token& token = tokens_[at];
            const std::string& text = token.text;
            if (text == "(") {
                const std::size_t close = MatchingClose(at);
                const int count = RepeatCount(tokens_[close]);
                // The body is compiled anew on each pass with the state the last pass left behind.
                // In "(c4 d4:e)*2" the first c4 is a quarter if that was in force, the second an
                // eighth.
                for (int pass = 0; pass < count; ++pass) CompileRange(at + 1, close);
                at = close;
            } else if (text[0] == ')') {
                Fail(token, "')' without '('");
            } else if (text[0] == ']') {
                Fail(token, "']' without '['");
            } else if (text == "|") {
                // A bar line adds no time, it only checks. In 4/4, one after 5 quarters is
                // reported as 1 quarter into bar 2.
                if (position_ % barTicks_ != 0)
                    Fail(token, "bar line " + Quarters(position_ % barTicks_) + " quarters into bar " +
                                    std::to_string(position_ / barTicks_ + 1));
            } else if (text[0] == '!') {
                // The dynamic holds until the next mark, across groups as well.
                velocity_ = VelocityOf(text.substr(1));
                if (velocity_ < 0) Fail(token, "unknown dynamic '" + text + "'");
            } else if (text == ">") {
                accent_ = true;
            } else if (text == "[") {
                CompileChord(at, end);
            } else {
                CompileSingle(token);
            }
        }
    }

    const std::vector<Token>& tokens_;
    const std::string& label_;
    int track_;
    std::int64_t barTicks_;
    // Ticks since the start of the voice; the final value becomes the voice's length.
    std::int64_t position_ = 0;
    std::int64_t duration_ = kTicksPerQuarter;
    int velocity_ = 80;
    bool accent_ = false;
    std::vector<std::size_t> lastChord_;
    std::vector<SectionNote> notes_;
};

} // namespace

// "(c4 d4)*2" gives "(", "c4", "d4" and ")*2". Tokens are never empty, which the tests on their
// first character rely on, and none runs past the end of a line.
void TokenizeVoiceLine(std::string_view body, int line, std::vector<Token>& out) {
    std::string current;
    auto flush = [&] {
        if (!current.empty()) out.push_back({current, line});
        current.clear();
    };
    for (char c : body) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else if (c == '(' || c == '[' || c == '|' || c == '>') {
            flush();
            out.push_back({std::string(1, c), line});
        } else if (c == ')' || c == ']') {
            flush();
            // A closing bracket starts a token instead of standing alone, so that the repeat count
            // or duration written right behind it stays attached.
            current = c;
        } else {
            current += c;
        }
    }
    flush();
}

VoiceResult CompileVoice(const std::vector<Token>& tokens, const std::string& label, int track,
                         std::int64_t barTicks) {
    return VoiceCompiler(tokens, label, track, barTicks).Run();
}

} // namespace soundgen
