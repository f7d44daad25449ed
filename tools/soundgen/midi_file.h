// Standard MIDI files (format 1) from a score.
#pragma once

#include "soundgen/score.h"

#include <cstdint>
#include <vector>

namespace soundgen {

using Bytes = std::vector<std::uint8_t>;

// Appends `value` (at most 0x0FFFFFFF) as a MIDI variable-length quantity: seven bits a byte,
// most significant first, every byte but the last with its top bit set.
void AppendVariableLength(Bytes& out, std::uint32_t value);

struct MidiEvent {
    std::int64_t tick = 0;
    int order = 0; // among events of one tick: lower first (note-offs before note-ons)
    Bytes data;    // status byte and data, or FF type length data for meta events
};

// An "MTrk" chunk: the events sorted by time, each preceded by its delta time, closed by an
// end-of-track event at `endTick` (or at the last event, if later).
Bytes TrackChunk(std::vector<MidiEvent> events, std::int64_t endTick);

// The whole file. The arrangement is played `passes` times back to back (a loop is rendered
// twice so that its second pass starts with the ring-out of the first), followed by
// `trailingSeconds` of silence so the last notes can fade.
Bytes MidiFile(const Score& score, int passes, double trailingSeconds);

} // namespace soundgen
