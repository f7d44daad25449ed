// A piece of music as the note files describe it, flattened to timed notes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Ticks per quarter note in the generated MIDI files; divisible by 3 and 2^4 so that
// triplets and thirty-seconds land on whole ticks.
inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kDrumChannel = 9; // MIDI channel 10, counted from zero

struct TrackSetup {
    std::string name;
    int channel = 0;    // 0..15
    int program = 0;    // 0..127 as sent on the wire (the note files count from 1)
    int volume = 100;   // controller 7
    int pan = 64;       // controller 10, 64 is centre
    int reverb = 40;    // controller 91
    int chorus = 0;     // controller 93
    int gatePercent = 92; // how much of its written length a note sounds
    int humanize = 0;   // +- range of a deterministic velocity wobble
    bool drums = false;
};

struct Note {
    std::int64_t tick = 0;
    std::int64_t length = 0; // sounding length in ticks
    int track = 0;           // index into Score::tracks
    int key = 60;
    int velocity = 80;
};

struct TempoChange {
    std::int64_t tick = 0;
    int bpm = 120; // quarter notes per minute
};

struct Score {
    std::string title;
    int beatsPerBar = 4;
    int beatUnit = 4;
    bool loop = false;
    double tailSeconds = 2.0; // ring-out kept after the last bar when not looping
    std::vector<TrackSetup> tracks;
    std::vector<TempoChange> tempos; // sorted by tick, first at tick 0
    std::vector<Note> notes;         // one pass through the arrangement
    std::int64_t lengthTicks = 0;    // length of one pass
};

// Seconds from the start of the piece to `tick`, following the tempo changes.
double SecondsAtTick(const std::vector<TempoChange>& tempos, std::int64_t tick);

} // namespace soundgen
