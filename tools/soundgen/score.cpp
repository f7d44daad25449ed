/*
 * Converts ticks to seconds by adding up the stretches between tempo changes, each at the tempo
 * then in force, plus the remainder.
 */
#include "soundgen/score.h"

namespace soundgen {

double SecondsAtTick(const std::vector<TempoChange>& tempos, std::int64_t tick) {
    double seconds = 0.0;
    std::int64_t from = 0;
    int bpm = tempos.empty() ? 120 : tempos.front().bpm;
    for (const TempoChange& change : tempos) {
        // A change exactly at the tick cannot affect the time before it.
        if (change.tick >= tick) break;
        seconds += static_cast<double>(change.tick - from) * 60.0 / (bpm * kTicksPerQuarter);
        from = change.tick;
        bpm = change.bpm;
    }
    seconds += static_cast<double>(tick - from) * 60.0 / (bpm * kTicksPerQuarter);
    return seconds;
}

} // namespace soundgen
