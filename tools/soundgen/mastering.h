// Cuts a rendered piece to its playing length and sets its level.
#pragma once

#include "soundgen/score.h"
#include "soundgen/wave_file.h"

namespace soundgen {

// Seconds of silence rendered after a loop's second pass, so the synthesizer does not stop
// exactly on the cut.
inline constexpr double kLoopRenderMargin = 0.5;

// A loop's last moments are blended into the audio that preceded its first frame, so the jump
// from its end back to its start is seamless even where the synthesizer's chorus and reverb
// drifted between the two passes.
inline constexpr double kLoopCrossfadeSeconds = 0.12;

// Frames [first, last) of the rendered audio that make up the finished piece. A loop was
// rendered twice and keeps its second pass, which already carries the ring-out of the first,
// so its end flows into its start. Other pieces keep one pass plus the score's tail.
struct CutPoints {
    std::size_t first = 0;
    std::size_t last = 0;
};
CutPoints FindCutPoints(const Score& score, int sampleRate);

double PeakDecibels(const Audio& audio);

// Scales the audio so its highest peak sits at `targetDecibels` (below full scale).
void NormalizePeak(Audio& audio, double targetDecibels);

// The finished piece: cut, faded out at the end of a non-looping piece, trailing near-silence
// removed, normalized to `targetDecibels`.
Audio MasterPiece(const Score& score, const Audio& rendered, double targetDecibels);

} // namespace soundgen
