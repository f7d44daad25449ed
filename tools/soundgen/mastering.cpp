/*
 * Cuts a rendering to the frames the score calls for, treats its end and scales it to a target
 * peak. MasterPiece drives the steps, and their order matters. The end is faded or crossfaded
 * before levelling, so the peak is measured on what will be heard. Trimming comes after levelling,
 * because its threshold is relative to full scale.
 */
#include "soundgen/mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

CutPoints FindCutPoints(const Score& score, int sampleRate) {
    const double passSeconds = SecondsAtTick(score.tempos, score.lengthTicks);
    const auto frameAt = [&](double seconds) { return static_cast<std::size_t>(std::llround(seconds * sampleRate)); };
    // Each point is rounded from its own time, not by doubling a rounded one: a pass of 100.4
    // frames gives 100 and 201, not 200.
    if (score.loop) return {frameAt(passSeconds), frameAt(2 * passSeconds)};
    return {0, frameAt(passSeconds + score.tailSeconds)};
}

double PeakDecibels(const Audio& audio) {
    float peak = 0.0f;
    for (float sample : audio.samples) peak = std::max(peak, std::fabs(sample));
    // The logarithm of zero is minus infinity; -1000 keeps the result finite and well below the
    // limit at which NormalizePeak throws.
    return peak > 0.0f ? 20.0 * std::log10(peak) : -1000.0;
}

void NormalizePeak(Audio& audio, double targetDecibels) {
    const double peak = PeakDecibels(audio);
    if (peak < -120.0) throw std::runtime_error("the rendered audio is silent");
    // A peak of 0.5 is about -6.02 dB; for a target of -2 the gain is about 1.59, which lifts it
    // to 0.794.
    const auto gain = static_cast<float>(std::pow(10.0, (targetDecibels - peak) / 20.0));
    for (float& sample : audio.samples) sample *= gain;
}

Audio MasterPiece(const Score& score, const Audio& rendered, double targetDecibels) {
    const CutPoints cut = FindCutPoints(score, rendered.sampleRate);
    const auto channels = static_cast<std::size_t>(rendered.channels);
    // A shortfall of up to a tenth of a second is accepted, and the cut is then clamped to the
    // frames that exist.
    if (cut.last > rendered.Frames() + static_cast<std::size_t>(rendered.sampleRate) / 10)
        throw std::runtime_error("the rendering is shorter than the score (" + std::to_string(rendered.Frames()) +
                                 " frames, " + std::to_string(cut.last) + " needed)");
    Audio piece{rendered.sampleRate, rendered.channels, {}};
    const std::size_t last = std::min(cut.last, rendered.Frames());
    piece.samples.assign(rendered.samples.begin() + static_cast<std::ptrdiff_t>(cut.first * channels),
                         rendered.samples.begin() + static_cast<std::ptrdiff_t>(last * channels));

    if (score.loop) {
        // Limiting the fade to the lead-in and to the piece keeps both unsigned subtractions below
        // from wrapping.
        const auto fadeFrames = std::min({cut.first, piece.Frames(),
                                          static_cast<std::size_t>(kLoopCrossfadeSeconds * piece.sampleRate)});
        const std::size_t pieceStart = piece.Frames() - fadeFrames;
        const std::size_t leadIn = cut.first - fadeFrames;
        for (std::size_t frame = 0; frame < fadeFrames; ++frame) {
            // The weight ends at 1, so the last frame becomes the one that preceded the loop's
            // first frame. Four fade frames get 0.25, 0.5, 0.75 and 1.
            const float weight = static_cast<float>(frame + 1) / static_cast<float>(fadeFrames);
            for (std::size_t c = 0; c < channels; ++c) {
                float& sample = piece.samples[(pieceStart + frame) * channels + c];
                sample += weight * (rendered.samples[(leadIn + frame) * channels + c] - sample);
            }
        }
    } else {
        // Fade the ring-out over the latter part of the tail so the cut is never heard.
        const auto fadeFrames = std::min(piece.Frames(), static_cast<std::size_t>(score.tailSeconds * 0.6 * piece.sampleRate));
        for (std::size_t frame = 0; frame < fadeFrames; ++frame) {
            const float gain = static_cast<float>(frame) / static_cast<float>(fadeFrames);
            // Counts back from the last frame, which gets gain 0.
            const std::size_t at = piece.Frames() - 1 - frame;
            for (std::size_t c = 0; c < channels; ++c) piece.samples[at * channels + c] *= gain * gain;
        }
    }
    NormalizePeak(piece, targetDecibels);

    if (!score.loop) {
        // About 0.0005 of full scale. A frame goes only if all its channels are below this; loops
        // are not trimmed, since that would shift their timing.
        const float floor = static_cast<float>(std::pow(10.0, -66.0 / 20.0));
        std::size_t frames = piece.Frames();
        while (frames > 0) {
            bool quiet = true;
            for (std::size_t c = 0; c < channels; ++c) quiet = quiet && std::fabs(piece.samples[(frames - 1) * channels + c]) < floor;
            if (!quiet) break;
            --frames;
        }
        piece.samples.resize(frames * channels);
    }
    return piece;
}

} // namespace soundgen
