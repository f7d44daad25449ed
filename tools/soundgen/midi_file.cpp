/*
 * Serializes a score into bytes: a header, a conductor track with title, metre and tempos, then
 * one track per instrument. MidiFile gathers events in any convenient order, and TrackChunk sorts
 * them and turns absolute ticks into deltas. Within one tick the order field decides: setup at -1,
 * meta events at 0, note-offs at 1, note-ons at 2. All tracks are given the same end tick, which
 * includes the trailing silence.
 */
#include "soundgen/midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

namespace {

// Keeps only the lowest bytes * 8 bits of the value, so callers must pass one that fits.
void AppendBigEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

MidiEvent MetaEvent(std::int64_t tick, std::uint8_t type, const Bytes& payload) {
    MidiEvent event{tick, 0, {0xFF, type}};
    AppendVariableLength(event.data, static_cast<std::uint32_t>(payload.size()));
    event.data.insert(event.data.end(), payload.begin(), payload.end());
    return event;
}

MidiEvent TextEvent(std::uint8_t type, const std::string& text) {
    return MetaEvent(0, type, Bytes(text.begin(), text.end()));
}

// Status and channel are joined with OR, so the channel must be 0..15 and the low four bits of the
// status zero.
MidiEvent ChannelEvent(std::int64_t tick, int order, int status, int channel, int first, int second) {
    return {tick, order,
            {static_cast<std::uint8_t>(status | channel), static_cast<std::uint8_t>(first),
             static_cast<std::uint8_t>(second)}};
}

// Uses the last tempo, the one in force when the music ends, and rounds up so the silence is never
// cut short. Half a second at 120 bpm gives 480 ticks.
std::int64_t TicksForSeconds(const Score& score, double seconds) {
    const int bpm = score.tempos.empty() ? 120 : score.tempos.back().bpm;
    return static_cast<std::int64_t>(std::ceil(seconds * bpm * kTicksPerQuarter / 60.0));
}

} // namespace

void AppendVariableLength(Bytes& out, std::uint32_t value) {
    if (value > 0x0FFFFFFF) throw std::out_of_range("MIDI variable-length quantity above 0x0FFFFFFF");
    std::uint8_t groups[4];
    int count = 0;
    // Groups are collected lowest first and written in reverse. 200 splits into 0x48 and 0x01 and
    // is written as 81 48. The do loop makes zero yield one byte.
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

Bytes TrackChunk(std::vector<MidiEvent> events, std::int64_t endTick) {
    // A stable sort keeps events with equal tick and order as they were added, so the program
    // change stays ahead of the controllers.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    std::int64_t previous = 0;
    for (const MidiEvent& event : events) {
        AppendVariableLength(body, static_cast<std::uint32_t>(event.tick - previous));
        body.insert(body.end(), event.data.begin(), event.data.end());
        previous = event.tick;
    }
    AppendVariableLength(body, static_cast<std::uint32_t>(std::max<std::int64_t>(0, endTick - previous)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes chunk{'M', 'T', 'r', 'k'};
    AppendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes MidiFile(const Score& score, int passes, double trailingSeconds) {
    const std::int64_t endTick = score.lengthTicks * passes + TicksForSeconds(score, trailingSeconds);

    std::vector<MidiEvent> conductor{TextEvent(0x03, score.title)};
    // The time signature stores the beat unit as a power of two: 4 becomes 2 and 8 becomes 3.
    int log2Unit = 0;
    while ((1 << log2Unit) < score.beatUnit) ++log2Unit;
    conductor.push_back(MetaEvent(0, 0x58,
                                  {static_cast<std::uint8_t>(score.beatsPerBar), static_cast<std::uint8_t>(log2Unit),
                                   24, 8}));
    // Tempos are repeated for each pass; otherwise the second would begin at the tempo that ended
    // the first.
    for (int pass = 0; pass < passes; ++pass) {
        for (const TempoChange& change : score.tempos) {
            Bytes microseconds;
            // 120 bpm gives 500000 microseconds per quarter, written as 07 A1 20. The value fits
            // three bytes from 4 bpm upwards.
            AppendBigEndian(microseconds, static_cast<std::uint32_t>(60'000'000 / change.bpm), 3);
            conductor.push_back(MetaEvent(change.tick + pass * score.lengthTicks, 0x51, microseconds));
        }
    }

    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // The extra one counts the conductor track.
    AppendBigEndian(file, static_cast<std::uint32_t>(score.tracks.size() + 1), 2);
    AppendBigEndian(file, kTicksPerQuarter, 2);
    const Bytes first = TrackChunk(conductor, endTick);
    file.insert(file.end(), first.begin(), first.end());

    for (std::size_t index = 0; index < score.tracks.size(); ++index) {
        const TrackSetup& track = score.tracks[index];
        std::vector<MidiEvent> events{TextEvent(0x03, track.name)};
        const int channel = track.channel;
        // Built directly because a program change has one data byte, while ChannelEvent writes
        // two.
        events.push_back({0, -1, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(track.program)}});
        events.push_back(ChannelEvent(0, -1, 0xB0, channel, 7, track.volume));
        events.push_back(ChannelEvent(0, -1, 0xB0, channel, 10, track.pan));
        events.push_back(ChannelEvent(0, -1, 0xB0, channel, 91, track.reverb));
        events.push_back(ChannelEvent(0, -1, 0xB0, channel, 93, track.chorus));
        for (int pass = 0; pass < passes; ++pass) {
            const std::int64_t offset = pass * score.lengthTicks;
            for (const Note& note : score.notes) {
                if (note.track != static_cast<int>(index)) continue;
                events.push_back(ChannelEvent(offset + note.tick, 2, 0x90, channel, note.key, note.velocity));
                // When a key is repeated without a gap, this note-off must precede the next
                // note-on at the same tick, or it would silence the new note.
                events.push_back(ChannelEvent(offset + note.tick + note.length, 1, 0x80, channel, note.key, 0));
            }
        }
        const Bytes chunk = TrackChunk(std::move(events), endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace soundgen
