// The parts of the sound generator whose mistakes would be heard: MIDI encoding, note parsing,
// WAVE files, cutting and levelling of the music, the synthesized effects.
#include "soundgen/effects.h"
#include "soundgen/mastering.h"
#include "soundgen/midi_file.h"
#include "soundgen/score_parser.h"
#include "soundgen/wave_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

using namespace soundgen;

namespace {

// A note-on read back from a generated MIDI file.
struct HeardNote {
    std::int64_t tick;
    int channel;
    int key;
    int velocity;
    bool operator==(const HeardNote&) const = default;
};

std::uint32_t ReadVariableLength(const Bytes& bytes, std::size_t& at) {
    std::uint32_t value = 0;
    while (true) {
        const std::uint8_t byte = bytes.at(at++);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
}

std::uint32_t BigEndian(const Bytes& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// Walks every track of a format-1 file the way a player would and collects note-ons and tempos.
struct ReadBack {
    int tracks = 0;
    int division = 0;
    std::vector<HeardNote> notes;
    std::vector<std::pair<std::int64_t, std::uint32_t>> tempos; // tick, microseconds per quarter
    std::vector<std::int64_t> trackEnds;
};

ReadBack ReadMidi(const Bytes& file) {
    ReadBack result;
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
    EXPECT_EQ(BigEndian(file, 8, 2), 1u);
    result.tracks = static_cast<int>(BigEndian(file, 10, 2));
    result.division = static_cast<int>(BigEndian(file, 12, 2));
    std::size_t at = 14;
    for (int track = 0; track < result.tracks; ++track) {
        EXPECT_EQ(std::string(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at) + 4), "MTrk");
        const std::size_t end = at + 8 + BigEndian(file, at + 4, 4);
        at += 8;
        std::int64_t tick = 0;
        while (at < end) {
            tick += ReadVariableLength(file, at);
            const std::uint8_t status = file.at(at++);
            if (status == 0xFF) {
                const std::uint8_t type = file.at(at++);
                const std::uint32_t length = ReadVariableLength(file, at);
                if (type == 0x51) result.tempos.emplace_back(tick, BigEndian(file, at, 3));
                if (type == 0x2F) result.trackEnds.push_back(tick);
                at += length;
            } else if ((status & 0xF0) == 0xC0) {
                at += 1;
            } else {
                if ((status & 0xF0) == 0x90 && file.at(at + 1) > 0)
                    result.notes.push_back({tick, status & 0x0F, file.at(at), file.at(at + 1)});
                at += 2;
            }
        }
        EXPECT_EQ(at, end) << "track " << track << " overruns its chunk length";
    }
    EXPECT_EQ(at, file.size());
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const HeardNote& a, const HeardNote& b) { return a.tick < b.tick; });
    return result;
}

std::string ScoreWith(const std::string& sections, const std::string& play) {
    return "tempo 120\nmeter 4/4\n"
           "track lead program 1\n"
           "track kit drums\n" +
           sections + "\nplay " + play + "\n";
}

} // namespace

TEST(MidiEncoding, VariableLengthQuantitiesUseSevenBitGroupsMostSignificantFirst) {
    const std::vector<std::pair<std::uint32_t, Bytes>> cases{
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, expected] : cases) {
        Bytes out{0xAA};
        AppendVariableLength(out, value);
        EXPECT_EQ(Bytes(out.begin() + 1, out.end()), expected) << std::hex << value;
    }
    Bytes out;
    EXPECT_THROW(AppendVariableLength(out, 0x10000000), std::out_of_range);
}

TEST(MidiEncoding, TrackChunkSortsEventsWritesDeltasAndEndsAtTheRequestedTick) {
    // A repeated note: the first one's note-off and the second one's note-on share tick 480.
    const std::vector<MidiEvent> events{
        {480, 2, {0x90, 60, 100}},
        {0, 2, {0x90, 60, 90}},
        {480, 1, {0x80, 60, 0}},
        {960, 1, {0x80, 60, 0}},
    };
    const Bytes chunk = TrackChunk(events, 2000);
    const Bytes expected{'M', 'T', 'r', 'k', 0, 0, 0, 23,
                         0x00, 0x90, 60, 90,       // tick 0
                         0x83, 0x60, 0x80, 60, 0,  // +480: the note-off comes first
                         0x00, 0x90, 60, 100,      // +0
                         0x83, 0x60, 0x80, 60, 0,  // +480
                         0x88, 0x10, 0xFF, 0x2F, 0x00}; // +1040 to 2000
    EXPECT_EQ(chunk.size(), expected.size());
    EXPECT_EQ(chunk, expected);
}

TEST(MidiEncoding, FileReadsBackWithEveryNoteAtItsTickAndALoopPlayedTwice) {
    Score score = ParseScore(ScoreWith("section a\nlead: !f c4:q d4:e e4 [g4 c5]:h |\nkit: kick:h snare |\nend",
                                       "a"));
    ReadBack once = ReadMidi(MidiFile(score, 1, 0.0));
    EXPECT_EQ(once.tracks, 3);
    EXPECT_EQ(once.division, 480);
    const std::vector<HeardNote> expected{
        {0, 0, 60, 96},    {0, 9, 36, 80},   {480, 0, 62, 96}, {720, 0, 64, 96},
        {960, 0, 67, 96},  {960, 0, 72, 96}, {960, 9, 38, 80},
    };
    EXPECT_EQ(once.notes, expected);
    ASSERT_EQ(once.tempos.size(), 1u);
    EXPECT_EQ(once.tempos[0], std::make_pair(std::int64_t{0}, 500000u));

    // Two passes plus one second (1920 ticks at 120 per minute) of ring-out on every track.
    ReadBack twice = ReadMidi(MidiFile(score, 2, 1.0));
    ASSERT_EQ(twice.notes.size(), 2 * expected.size());
    EXPECT_EQ(twice.notes[expected.size()].tick, 1920);
    EXPECT_EQ(twice.tempos.size(), 2u);
    for (std::int64_t end : twice.trackEnds) EXPECT_EQ(end, 2 * 1920 + 960);
}

TEST(NoteParsing, DurationsAndPitches) {
    const std::vector<std::pair<std::string, std::int64_t>> durations{
        {"w", 1920}, {"h", 960}, {"q", 480}, {"e", 240}, {"s", 120}, {"t", 60},
        {"q.", 720}, {"h..", 1680}, {"q3", 320}, {"e3", 160}, {"h+e", 1200}, {"q.+s", 840},
    };
    for (const auto& [text, ticks] : durations) EXPECT_EQ(ParseDuration(text), ticks) << text;
    for (const char* bad : {"", "x", "q.x", "q+", "+q", "3"}) EXPECT_THROW(ParseDuration(bad), std::invalid_argument) << bad;

    const std::vector<std::pair<std::string, int>> pitches{
        {"c4", 60}, {"a4", 69}, {"c#4", 61}, {"bb3", 58}, {"b3", 59}, {"cb4", 59}, {"c0", 12}, {"g9", 127},
        {"a9", -1}, {"h4", -1}, {"c", -1}, {"c44", -1}, {"snare", 38}, {"kick", 36}, {"r", -1},
    };
    for (const auto& [text, key] : pitches) EXPECT_EQ(ParsePitch(text), key) << text;
}

TEST(NoteParsing, RepeatsHoldsAccentsTransposingAndLayeredSections) {
    const Score score = ParseScore(ScoreWith(R"(
section riff tempo 60
lead: !p (c4:e (d4:s)*2)*2 > e4:q ~:e r:e |
kit:  (kick:q)*4 |
end
section top
lead: g5:w |
end)",
                                             "riff^2+top*2"));
    std::vector<std::tuple<std::int64_t, int, int, std::int64_t>> heard; // tick, key, velocity, length
    for (const Note& note : score.notes)
        if (note.track == 0) heard.emplace_back(note.tick, note.key, note.velocity, note.length);
    // First pass only; the gate (92%) shortens every sounding length.
    const std::vector<std::tuple<std::int64_t, int, int, std::int64_t>> firstPass{
        {0, 62, 50, 220},    {0, 79, 80, 1766},   {240, 64, 50, 110}, {360, 64, 50, 110},
        {480, 62, 50, 220},  {720, 64, 50, 110},  {840, 64, 50, 110}, {960, 66, 66, 662},
    };
    ASSERT_EQ(heard.size(), 2 * firstPass.size());
    for (std::size_t i = 0; i < firstPass.size(); ++i) {
        EXPECT_EQ(heard[i], firstPass[i]) << i;
        const auto& [tick, key, velocity, length] = firstPass[i];
        EXPECT_EQ(heard[i + firstPass.size()], std::make_tuple(tick + 1920, key, velocity, length)) << i;
    }
    // Drums are never transposed.
    for (const Note& note : score.notes) {
        if (note.track == 1) {
            EXPECT_EQ(note.key, 36);
        }
    }
    EXPECT_EQ(score.lengthTicks, 3840);
    ASSERT_EQ(score.tempos.size(), 1u);
    EXPECT_EQ(score.tempos[0].bpm, 60);
}

TEST(NoteParsing, MistakesAreReportedWithTheirLine) {
    const std::string header = "tempo 100\ntrack lead\n"; // lines 1-2
    struct Case {
        std::string body;
        int line;
        std::string says;
    };
    const std::vector<Case> cases{
        {"section a\nlead: c4:q c4 c4 |\nend\nplay a", 4, "bar line 3 quarters into bar 1"},
        {"section a\nlead: c4:w |\nlead: c4:h c4 | c4:q |\nend\nplay a", 5, "bar line 1 quarters into bar 3"},
        {"section a\nlead: c4:w\nlead.two: c4:h\nend\nplay a", 5, "voice 'lead.two' lasts 2 quarters"},
        {"section a\nbass: c4:w\nend\nplay a", 4, "unknown track 'bass'"},
        {"section a\nlead: c4:w |\n\nlead: (c4:q c4:q c4:h |\nend\nplay a", 6, "'(' is never closed"},
        {"section a\nlead: (c4:q c4)\nend\nplay a", 4, "ends with ')*N'"},
        {"section a\nlead: c4:w\nend\n\nplay a b", 7, "no section 'b'"},
        {"section a\nlead: c4:w\n", 3, "section 'a' has no 'end'"},
        {"section a\nlead: c4:w\nplay a", 5, "expected 'voice:' or 'end'"},
        {"section a\nlead: c4:w\nend\n", 6, "no 'play' line"},
        {"section a\nlead: c4:q x4:q\nend\nplay a", 4, "'x4' is not a pitch"},
        {"section a\nlead: !loud c4:w\nend\nplay a", 4, "unknown dynamic '!loud'"},
        {"section a\nlead: c4:q:e\nend\nplay a", 4, "unknown duration"},
        {"section a\nlead: ~:q\nend\nplay a", 4, "'~' holds a note"},
        {"section a\nlead: g9:w\nend\nplay a^3", 6, "leaves the key range"},
        {"tempo fast", 3, "tempo must be a whole number"},
        {"track lead", 3, "defined twice"},
        {"voice: c4", 3, "unknown or incomplete line"},
    };
    for (const Case& c : cases) {
        try {
            ParseScore(header + c.body);
            ADD_FAILURE() << "accepted:\n" << c.body;
        } catch (const ScoreError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(NoteParsing, TempoChangesSetTheClock) {
    const Score score = ParseScore(
        "tempo 120\ntrack lead\nsection a\nlead: c4:w\nend\nsection slow tempo 60\nlead: c4:w\nend\nplay a slow a");
    ASSERT_EQ(score.tempos.size(), 3u);
    EXPECT_DOUBLE_EQ(SecondsAtTick(score.tempos, 1920), 2.0);
    EXPECT_DOUBLE_EQ(SecondsAtTick(score.tempos, 2880), 4.0);
    EXPECT_DOUBLE_EQ(SecondsAtTick(score.tempos, 3840), 6.0);
    EXPECT_DOUBLE_EQ(SecondsAtTick(score.tempos, score.lengthTicks), 8.0);
}

TEST(WaveFiles, HeaderSizesMatchTheSamplesAndValuesBeyondFullScaleClamp) {
    const Audio stereo{22050, 2, {0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 1.0f}};
    const std::vector<std::uint8_t> file = EncodeWave16(stereo);
    ASSERT_EQ(file.size(), 44u + 12u);
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24);
    };
    const auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8); };
    EXPECT_EQ(u32(4), 36u + 12u);  // RIFF size
    EXPECT_EQ(u16(22), 2u);        // channels
    EXPECT_EQ(u32(24), 22050u);    // sample rate
    EXPECT_EQ(u32(28), 22050u * 4); // byte rate
    EXPECT_EQ(u16(32), 4u);        // block align
    EXPECT_EQ(u16(34), 16u);       // bits
    EXPECT_EQ(u32(40), 12u);       // data size
    EXPECT_EQ(u16(44 + 6), 32767u);        // 1.5 clamps to full scale
    EXPECT_EQ(u16(44 + 8), 0x10000u - 32767u); // -1.5 clamps too, without wrapping

    const Audio back = DecodeWave(file);
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    ASSERT_EQ(back.Frames(), 3u);
    EXPECT_NEAR(back.samples[1], 0.5f, 1e-4f);
    EXPECT_NEAR(back.samples[2], -0.5f, 1e-4f);
}

TEST(WaveFiles, ReadsFloatSamplesAndSkipsUnknownOddSizedChunks) {
    std::vector<std::uint8_t> file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                   'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0, // padded to even
                                   'f', 'm', 't', ' ', 16, 0, 0, 0, 3, 0, 1, 0, 0x44, 0xAC, 0, 0,
                                   0x10, 0xB1, 2, 0, 4, 0, 32, 0,
                                   'd', 'a', 't', 'a', 8, 0, 0, 0};
    for (float value : {1.25f, -0.75f}) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    const Audio audio = DecodeWave(file);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.samples, (std::vector<float>{1.25f, -0.75f}));
    EXPECT_THROW(DecodeWave({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}), std::runtime_error);
}

TEST(Mastering, LoopKeepsTheSecondPassAndItsEndFlowsIntoItsStart) {
    Score loop = ParseScore("tempo 60\nloop\ntrack lead\nsection a\nlead: c4:w\nend\nplay a");
    constexpr int kRate = 1000;
    const CutPoints cut = FindCutPoints(loop, kRate);
    EXPECT_EQ(cut.first, 4000u);
    EXPECT_EQ(cut.last, 8000u);

    // A rendering whose two passes drifted apart: a sine, then a louder sine of another phase.
    Audio rendered{kRate, 1, {}};
    for (int i = 0; i < 8500; ++i)
        rendered.samples.push_back(i < 4000 ? 0.3f * std::sin(i * 0.05f) : 0.5f * std::sin(i * 0.05f + 1.0f));
    const Audio piece = MasterPiece(loop, rendered, -6.0);
    ASSERT_EQ(piece.Frames(), 4000u);
    EXPECT_NEAR(PeakDecibels(piece), -6.0, 0.01);
    // Played in a circle, the step from the last frame to the first is as small as any step
    // inside the rendering: the last frame continues into the first as the frame before the cut did.
    const float gain = piece.samples[0] / rendered.samples[4000];
    EXPECT_NEAR(piece.samples.back(), gain * rendered.samples[3999], 1e-4f);
    EXPECT_NEAR(piece.samples[1000], gain * rendered.samples[5000], 1e-4f);
}

TEST(Mastering, OnePassKeepsItsTailFadedAndDropsTrailingSilence) {
    Score piece = ParseScore("tempo 120\ntail 2\ntrack lead\nsection a\nlead: c4:w\nend\nplay a");
    constexpr int kRate = 1000;
    EXPECT_EQ(FindCutPoints(piece, kRate).last, 4000u);
    Audio rendered{kRate, 2, {}};
    for (int i = 0; i < 5000; ++i) {
        const float value = i < 3500 ? 0.25f * std::sin(i * 0.3f) : 0.0f;
        rendered.samples.push_back(value);
        rendered.samples.push_back(-value);
    }
    const Audio mastered = MasterPiece(piece, rendered, -1.0);
    EXPECT_NEAR(PeakDecibels(mastered), -1.0, 0.01);
    EXPECT_LE(mastered.Frames(), 3500u);
    EXPECT_GT(mastered.Frames(), 3400u);
    // Faded: the end of the sound is far quieter than the start of the tail.
    const auto peakBetween = [&](std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t i = 2 * from; i < 2 * to; ++i) peak = std::max(peak, std::fabs(mastered.samples[i]));
        return peak;
    };
    EXPECT_LT(peakBetween(3300, 3400), 0.35f * peakBetween(2000, 2100));
    EXPECT_THROW(MasterPiece(piece, Audio{kRate, 2, std::vector<float>(10000, 0.0f)}, -1.0), std::runtime_error);
}

TEST(Effects, EveryEffectIsShortStartsAtOnceAndIsLevelled) {
    const std::vector<std::string> names = EffectNames();
    EXPECT_EQ(names.size(), 14u);
    std::vector<Signal> rendered;
    for (const std::string& name : names) {
        const Signal signal = RenderEffect(name);
        const double seconds = static_cast<double>(signal.size()) / kEffectRate;
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LE(seconds, 2.0) << name;
        float peak = 0;
        for (float sample : signal) peak = std::max(peak, std::fabs(sample));
        EXPECT_NEAR(20 * std::log10(peak), -1.5, 0.01) << name;
        // Audible (above -40 dB) within 30 ms: no silent lead-in lags behind the action.
        float opening = 0;
        for (std::size_t i = 0; i < signal.size() && i < kEffectRate * 3 / 100; ++i)
            opening = std::max(opening, std::fabs(signal[i]));
        EXPECT_GT(opening, 0.01f) << name;
        for (std::size_t other = 0; other < rendered.size(); ++other)
            EXPECT_NE(rendered[other], signal) << name << " sounds exactly like " << names[other];
        rendered.push_back(signal);
    }
    EXPECT_THROW(RenderEffect("Nothing.wav"), std::invalid_argument);
}
