/*
 * Turns the text of a note file into a Score in two stages. Run walks the lines in order, and
 * ParseLine either handles a heading line or, while a section is open, gathers voice tokens into
 * it. Closing a section compiles its voices through CompileVoice and files it by name; after the
 * last line Arrange lays the play items end to end, shapes their notes and sorts them. A track
 * must therefore be defined before a voice uses it and the meter before the section it governs,
 * while a play line may name a section that comes later.
 */
#include "soundgen/score_parser.h"

#include "soundgen/voice_compiler.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace soundgen {

ScoreError::ScoreError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

namespace {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// A '#' starts a comment at the start of a line or after a blank; "f#4" keeps its sharp.
std::string_view StripComment(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at)
        if (line[at] == '#' && (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))))
            return line.substr(0, at);
    return line;
}

// Text counts as a number only when stoi has consumed all of it, so "12x" (2 of 3 characters) is
// refused.
int ParseInt(const std::string& text, int low, int high, int line, const std::string& what) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        // A failed or overflowing conversion leaves both numbers at 0, so the size test refuses
        // any text that is not empty. Empty text can come from a meter such as "/4" or a repeat
        // such as "A*", and there the lower limit of 1 refuses the 0.
        used = 0;
    }
    if (used != text.size() || value < low || value > high)
        throw ScoreError(line, what + " must be a whole number from " + std::to_string(low) + " to " +
                                   std::to_string(high) + ", not '" + text + "'");
    return value;
}

struct Voice {
    std::string label;
    int track = 0;
    int firstLine = 0;
    std::vector<Token> tokens;
};

// Voices are gathered while the section is open; `length` and `notes` stay empty until
// CloseSection compiles them. Both count ticks from the section's own start.
struct Section {
    std::string name;
    int line = 0;
    int tempo = 0; // 0: the piece's tempo
    std::vector<Voice> voices;
    std::int64_t length = 0;
    std::vector<SectionNote> notes;
};

// One step of the arrangement: sections sounding together, each maybe transposed, repeated.
struct PlayPart {
    std::string section;
    int transpose = 0;
};

// "A+B^2*3" becomes two parts, the second transposed by 2, with a count of 3.
struct PlayItem {
    std::vector<PlayPart> parts;
    int count = 1;
    int line = 0;
};

// One parser serves one text: Run moves the score out and nothing resets the other members.
class ScoreParser {
public:
    Score Run(std::string_view text) {
        int lineNumber = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++lineNumber;
            ParseLine(StripComment(text.substr(start, end - start)), lineNumber);
            start = end + 1;
        }
        if (open_) throw ScoreError(open_->line, "section '" + open_->name + "' has no 'end'");
        if (play_.empty()) throw ScoreError(lineNumber, "no 'play' line");
        Arrange();
        return std::move(score_);
    }

private:
    void ParseLine(std::string_view line, int number) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) return;
        const std::string& keyword = words[0];
        // Only voices and 'end' are accepted inside a section, so a forgotten 'end' is noticed at
        // the next heading line.
        if (open_) {
            if (keyword == "end" && words.size() == 1) return CloseSection(number);
            // The colon must close the first word: "lead: c4" has the label "lead", while "lead :"
            // is refused.
            if (keyword.size() < 2 || keyword.back() != ':')
                throw ScoreError(number, "expected 'voice:' or 'end' in section '" + open_->name + "'");
            return AddVoiceLine(keyword.substr(0, keyword.size() - 1), line, number);
        }
        if (keyword == "title") {
            // Cut from the line itself rather than from `words`, so that spacing inside the title
            // survives. With nothing after the keyword the erase runs to npos and leaves an empty
            // title.
            const std::size_t at = line.find("title") + 5;
            score_.title = std::string(line.substr(at));
            score_.title.erase(0, score_.title.find_first_not_of(" \t"));
        } else if (keyword == "tempo" && words.size() == 2) {
            // Arrange reads this after the whole text, so the last 'tempo' line counts for the
            // whole piece.
            tempo_ = ParseInt(words[1], 20, 300, number, "tempo");
        } else if (keyword == "meter" && words.size() == 2) {
            ParseMeter(words[1], number);
        } else if (keyword == "loop" && words.size() == 1) {
            score_.loop = true;
        } else if (keyword == "tail" && words.size() == 2) {
            score_.tailSeconds = ParseInt(words[1], 0, 20, number, "tail") * 1.0;
        } else if (keyword == "track") {
            ParseTrack(words, number);
        } else if (keyword == "section") {
            OpenSection(words, number);
        } else if (keyword == "play") {
            for (std::size_t at = 1; at < words.size(); ++at) ParsePlayItem(words[at], number);
        } else {
            throw ScoreError(number, "unknown or incomplete line '" + keyword + " ...'");
        }
    }

    void ParseMeter(const std::string& text, int number) {
        const std::size_t slash = text.find('/');
        if (slash == std::string::npos) throw ScoreError(number, "meter is written like 4/4 or 6/8");
        score_.beatsPerBar = ParseInt(text.substr(0, slash), 1, 16, number, "beats per bar");
        score_.beatUnit = ParseInt(text.substr(slash + 1), 1, 16, number, "beat unit");
        // The range test lets other values up to 16 through, so the allowed units are checked one
        // by one. BarTicks divides by the unit and relies on it not being 0.
        if (score_.beatUnit != 2 && score_.beatUnit != 4 && score_.beatUnit != 8 && score_.beatUnit != 16)
            throw ScoreError(number, "beat unit must be 2, 4, 8 or 16");
    }

    void ParseTrack(const std::vector<std::string>& words, int number) {
        if (words.size() < 2) throw ScoreError(number, "track needs a name");
        TrackSetup track;
        track.name = words[1];
        if (TrackIndex(track.name)) throw ScoreError(number, "track '" + track.name + "' defined twice");
        std::optional<int> channel;
        for (std::size_t at = 2; at < words.size(); ++at) {
            const std::string& key = words[at];
            if (key == "drums") {
                track.drums = true;
                continue;
            }
            if (at + 1 >= words.size()) throw ScoreError(number, "track setting '" + key + "' needs a value");
            const std::string& value = words[++at];
            // The file counts programs and channels from 1, the score from 0: channel 16 is stored
            // as 15.
            if (key == "program") track.program = ParseInt(value, 1, 128, number, "program") - 1;
            else if (key == "channel") channel = ParseInt(value, 1, 16, number, "channel") - 1;
            else if (key == "volume") track.volume = ParseInt(value, 0, 127, number, "volume");
            else if (key == "pan") track.pan = ParseInt(value, 0, 127, number, "pan");
            else if (key == "reverb") track.reverb = ParseInt(value, 0, 127, number, "reverb");
            else if (key == "chorus") track.chorus = ParseInt(value, 0, 127, number, "chorus");
            else if (key == "gate") track.gatePercent = ParseInt(value, 5, 100, number, "gate");
            else if (key == "humanize") track.humanize = ParseInt(value, 0, 30, number, "humanize");
            else throw ScoreError(number, "unknown track setting '" + key + "'");
        }
        // Settled after the loop because 'drums' overrides a 'channel' setting wherever either
        // stands on the line.
        if (track.drums) track.channel = kDrumChannel;
        else if (channel) track.channel = *channel;
        else {
            // Automatic channels count up from 0 and step over the drum channel. Only tracks
            // without a channel setting move the counter.
            if (nextChannel_ == kDrumChannel) ++nextChannel_;
            if (nextChannel_ > 15) throw ScoreError(number, "more than 15 melodic tracks");
            track.channel = nextChannel_++;
        }
        score_.tracks.push_back(track);
    }

    // Tracks are only appended, so an index handed out here stays valid; notes carry it as their
    // `track`.
    std::optional<int> TrackIndex(const std::string& name) const {
        for (std::size_t at = 0; at < score_.tracks.size(); ++at)
            if (score_.tracks[at].name == name) return static_cast<int>(at);
        return std::nullopt;
    }

    void OpenSection(const std::vector<std::string>& words, int number) {
        if (words.size() != 2 && !(words.size() == 4 && words[2] == "tempo"))
            throw ScoreError(number, "write 'section NAME' or 'section NAME tempo N'");
        if (sections_.count(words[1])) throw ScoreError(number, "section '" + words[1] + "' defined twice");
        open_ = Section{};
        open_->name = words[1];
        open_->line = number;
        if (words.size() == 4) open_->tempo = ParseInt(words[3], 20, 300, number, "tempo");
    }

    // The label up to its first dot names the track, so "piano.left" and "piano.right" are two
    // voices on "piano". Later lines with the same label add to the same tokens, so a chord or
    // group may run across lines.
    void AddVoiceLine(const std::string& label, std::string_view line, int number) {
        const std::string trackName = label.substr(0, label.find('.'));
        const std::optional<int> track = TrackIndex(trackName);
        if (!track) throw ScoreError(number, "unknown track '" + trackName + "'");
        auto voice = std::find_if(open_->voices.begin(), open_->voices.end(),
                                  [&](const Voice& v) { return v.label == label; });
        if (voice == open_->voices.end()) {
            open_->voices.push_back({label, *track, number, {}});
            // push_back may have moved the voices, so the iterator is taken anew.
            voice = open_->voices.end() - 1;
        }
        const std::size_t colon = line.find(':');
        TokenizeVoiceLine(line.substr(colon + 1), number, voice->tokens);
    }

    // 6/8 gives 6 * 4 / 8 = 3 quarters. Dividing last keeps 3/8 from being cut down to 1 quarter.
    std::int64_t BarTicks() const {
        return static_cast<std::int64_t>(score_.beatsPerBar) * 4 * kTicksPerQuarter / score_.beatUnit;
    }

    // The longest voice sets the section's length. A shorter one is an error, reported at its
    // first line, rather than being padded with silence.
    void CloseSection(int number) {
        Section& section = *open_;
        if (section.voices.empty()) throw ScoreError(number, "section '" + section.name + "' has no voices");
        std::vector<VoiceResult> results;
        for (const Voice& voice : section.voices)
            results.push_back(CompileVoice(voice.tokens, voice.label, voice.track, BarTicks()));
        for (const VoiceResult& result : results) section.length = std::max(section.length, result.length);
        for (std::size_t at = 0; at < results.size(); ++at) {
            if (results[at].length != section.length) {
                std::ostringstream message;
                message << "voice '" << section.voices[at].label << "' lasts "
                        << static_cast<double>(results[at].length) / kTicksPerQuarter << " quarters but section '"
                        << section.name << "' lasts " << static_cast<double>(section.length) / kTicksPerQuarter;
                throw ScoreError(section.voices[at].firstLine, message.str());
            }
            section.notes.insert(section.notes.end(), results[at].notes.begin(), results[at].notes.end());
        }
        // Voices without notes or rests all last 0 ticks, so they agree with each other and pass
        // the loop above.
        if (section.length == 0) throw ScoreError(number, "section '" + section.name + "' is empty");
        // The key is the first member of the map's pair, so the name is copied before the section
        // is moved from. `section` refers into open_, so the reset must come last.
        sections_.emplace(section.name, std::move(section));
        open_.reset();
    }

    // The repeat count is taken off first and so covers the whole item: "A^-3+B*2" plays A, three
    // semitones down, together with B, and does so twice.
    void ParsePlayItem(const std::string& item, int number) {
        // Group 1 is the section name, group 2 the whole "^-3" and group 3 only the "-3".
        static const std::regex kPart(R"(([A-Za-z_][A-Za-z0-9_\-]*)(\^([+-]?[0-9]+))?)");
        PlayItem play;
        play.line = number;
        std::string parts = item;
        const std::size_t star = item.rfind('*');
        if (star != std::string::npos) {
            play.count = ParseInt(item.substr(star + 1), 1, 64, number, "repeat count");
            parts = item.substr(0, star);
        }
        std::size_t start = 0;
        // With the inclusive bound "A+" yields an empty last part, which the pattern refuses.
        while (start <= parts.size()) {
            const std::size_t plus = std::min(parts.find('+', start), parts.size());
            const std::string part = parts.substr(start, plus - start);
            std::smatch match;
            if (!std::regex_match(part, match, kPart))
                throw ScoreError(number, "play item '" + item + "' is not like A, A*2, A^-3 or A+B");
            PlayPart playPart{match[1], 0};
            if (match[3].matched) playPart.transpose = ParseInt(match[3], -24, 24, number, "transposition");
            play.parts.push_back(playPart);
            start = plus + 1;
        }
        play_.push_back(play);
    }

    // Places the parts of every play item one after another; parts of one item start together
    // and the item lasts as long as its longest part.
    void Arrange() {
        std::int64_t offset = 0;
        std::vector<std::uint32_t> wobble(score_.tracks.size());
        // Each track has its own generator, so editing one track leaves the wobble of the others
        // unchanged. Fixed seeds make every run give the same score.
        for (std::size_t at = 0; at < wobble.size(); ++at) wobble[at] = 2463534242u + 977u * static_cast<unsigned>(at);
        for (const PlayItem& item : play_) {
            std::vector<std::pair<const Section*, int>> parts;
            int bpm = 0;
            std::int64_t length = 0;
            for (const PlayPart& part : item.parts) {
                const auto found = sections_.find(part.section);
                if (found == sections_.end()) throw ScoreError(item.line, "no section '" + part.section + "'");
                parts.emplace_back(&found->second, part.transpose);
                // The first part with a tempo of its own sets the speed of the whole item: in
                // "A+B" with only B marked 90, both play at 90.
                if (!bpm) bpm = found->second.tempo;
                length = std::max(length, found->second.length);
            }
            if (!bpm) bpm = tempo_;
            for (int pass = 0; pass < item.count; ++pass) {
                // Entries mark changes only, so "A*4" adds at most one.
                if (score_.tempos.empty() || score_.tempos.back().bpm != bpm) score_.tempos.push_back({offset, bpm});
                for (const auto& [section, transpose] : parts) {
                    for (const SectionNote& note : section->notes) {
                        const TrackSetup& track = score_.tracks[static_cast<std::size_t>(note.track)];
                        // A drum's key picks the instrument, so transposing must leave it alone.
                        const int key = track.drums ? note.key : note.key + transpose;
                        if (key < 0 || key > 127) throw ScoreError(item.line, "transposition leaves the key range");
                        int velocity = note.velocity;
                        if (track.humanize > 0) {
                            std::uint32_t& state = wobble[static_cast<std::size_t>(note.track)];
                            // One xorshift step. The state runs on through repeats, so a second
                            // pass does not start the same offsets over again.
                            state ^= state << 13;
                            state ^= state >> 17;
                            state ^= state << 5;
                            // A humanize of 5 takes the remainder by 11, which is 0..10, and
                            // subtracts 5 for an offset of -5..5. The clamp keeps the velocity off
                            // 0, which MIDI reads as a note off.
                            velocity += static_cast<int>(state % (2u * track.humanize + 1)) - track.humanize;
                            velocity = std::clamp(velocity, 1, 127);
                        }
                        // The gate shortens only what is heard: 100 ticks at gate 90 sound for 90,
                        // and the next note keeps its place. The minimum of 1 catches short notes,
                        // since 10 * 5 / 100 comes to 0.
                        const std::int64_t sounding =
                            std::max<std::int64_t>(1, note.writtenLength * track.gatePercent / 100);
                        score_.notes.push_back({offset + note.tick, sounding, note.track, key, velocity});
                    }
                }
                offset += length;
            }
        }
        // Notes were added part by part and voice by voice, so their ticks jump back and forth.
        // The stable sort keeps notes on the same tick in that order.
        std::stable_sort(score_.notes.begin(), score_.notes.end(),
                         [](const Note& a, const Note& b) { return a.tick < b.tick; });
        // The written end counts, so closing rests belong to the piece and a gate on the last note
        // does not shorten it.
        score_.lengthTicks = offset;
    }

    Score score_;
    int tempo_ = 120;
    int nextChannel_ = 0;
    std::optional<Section> open_;
    std::map<std::string, Section> sections_;
    std::vector<PlayItem> play_;
};

} // namespace

Score ParseScore(std::string_view text) { return ScoreParser().Run(text); }

// Binary mode keeps the bytes as stored. A file that cannot be opened gives a plain runtime_error,
// as there is no line to name; an empty one reaches the parser and fails for want of a play line.
Score LoadScore(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScore(text.str());
}

} // namespace soundgen
