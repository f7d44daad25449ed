/*
 * Building blocks for sound effects, working on mono float signals at kEffectRate. Thud,
 * NoiseBurst, Modes and Voice each take a silent buffer from Silence and fill it frame by frame;
 * Mix lays signals over each other, and Reverberate, FadeOut and ScaleToPeak rework a signal in
 * place. Noise and Biquad carry state from one sample to the next, so samples must pass through
 * them in order. Reverberate lengthens its signal, so a fade meant for the very end has to come
 * after it.
 */
#include "soundgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

// Xorshift turns a state other than 0 into another such state, and the constructor replaces a seed
// of 0, which would stay 0 for good. Dividing by half of the largest 32-bit value gives 0..2,
// shifted to -1..1.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

float Noise::Uniform(float low, float high) { return low + (Next() + 1.0f) * 0.5f * (high - low); }

namespace {

struct Coefficients {
    double b0, b1, b2, a0, a1, a2;
};

// Kind 0 is low-pass, 1 high-pass and anything else band-pass. `q` must be above 0.
Coefficients Cookbook(int kind, double frequency, double q) {
    // The upper limit, 44100 * 0.45 = 19845 Hz, stays below half the sample rate. That keeps
    // sin(w) and so alpha positive, and a0 above 1 for the division in Assign.
    const double w = 2.0 * kPi * std::clamp(frequency, 10.0, kEffectRate * 0.45) / kEffectRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    switch (kind) {
    case 0: return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    case 1: return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    default: return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
    }
}

} // namespace

namespace {

// Dividing by a0 here spares Process that term on every sample.
void Assign(double& b0, double& b1, double& b2, double& a1, double& a2, const Coefficients& k) {
    b0 = k.b0 / k.a0;
    b1 = k.b1 / k.a0;
    b2 = k.b2 / k.a0;
    a1 = k.a1 / k.a0;
    a2 = k.a2 / k.a0;
}

} // namespace

Biquad Biquad::LowPass(double frequency, double q) {
    Biquad filter;
    Assign(filter.b0_, filter.b1_, filter.b2_, filter.a1_, filter.a2_, Cookbook(0, frequency, q));
    return filter;
}

Biquad Biquad::HighPass(double frequency, double q) {
    Biquad filter;
    Assign(filter.b0_, filter.b1_, filter.b2_, filter.a1_, filter.a2_, Cookbook(1, frequency, q));
    return filter;
}

Biquad Biquad::BandPass(double frequency, double q) {
    Biquad filter;
    filter.RetuneBandPass(frequency, q);
    return filter;
}

// Only the coefficients change; the past inputs and outputs stay, so a sweep runs on without a
// break in the wave.
void Biquad::RetuneBandPass(double frequency, double q) { Assign(b0_, b1_, b2_, a1_, a2_, Cookbook(2, frequency, q)); }

float Biquad::Process(float input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be shifted before the newer one is overwritten.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
}

Signal Silence(double seconds) { return Signal(FrameAt(seconds), 0.0f); }

// Rounds to the nearest frame, so 0.5 s is 22050, and treats negative times as 0.
std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kEffectRate + 0.5); }

// `source` must not be `target` itself, because growing the one would also lengthen the loop over
// the other.
void Mix(Signal& target, const Signal& source, double atSeconds, float gain) {
    const std::size_t start = FrameAt(atSeconds);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

// After the attack the value falls to about 0.37 in `decay` seconds. An attack of 0 never reaches
// the division and starts at full level.
float StrikeEnvelope(double t, double attack, double decay) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

Signal Thud(double startHz, double endHz, double glideSeconds, double decaySeconds, double seconds) {
    Signal out = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double frequency = endHz + (startHz - endHz) * std::exp(-t / glideSeconds);
        // The phase is summed up step by step because the frequency changes; computing it as
        // frequency times t would bend the pitch.
        phase += 2 * kPi * frequency / kEffectRate;
        out[i] = static_cast<float>(std::sin(phase)) * StrikeEnvelope(t, 0.002, decaySeconds);
    }
    return out;
}

// Draws one value per frame from the caller's generator, so successive bursts differ and their
// order affects what later users of `noise` get.
Signal NoiseBurst(Noise& noise, double centreHz, double q, double attack, double decay, double seconds) {
    Signal out = Silence(seconds);
    Biquad filter = Biquad::BandPass(centreHz, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        out[i] = filter.Process(noise.Next()) * StrikeEnvelope(t, attack, decay);
    }
    return out;
}

// Here `bandwidth` holds the partial's decay time in seconds, not a width in hertz. Levels simply
// add up, so the sum can exceed 1.
Signal Modes(const std::vector<Formant>& partials, double seconds, double attack) {
    Signal out = Silence(seconds);
    for (const Formant& partial : partials) {
        const double step = 2 * kPi * partial.frequency / kEffectRate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            out[i] += static_cast<float>(partial.level * std::sin(step * static_cast<double>(i))) *
                      StrikeEnvelope(t, attack, partial.bandwidth);
        }
    }
    return out;
}

namespace {

// Each formant is a resonance curve that falls to half its level half a bandwidth from the centre:
// with 500 Hz, width 100 and level 1, a harmonic at 550 Hz has x = 1 and gains 0.5.
double FormantGain(const std::vector<Formant>& formants, double frequency) {
    double gain = 0;
    for (const Formant& f : formants) {
        const double x = (frequency - f.frequency) / (f.bandwidth / 2);
        gain += f.level / (1 + x * x);
    }
    return gain;
}

// Formants are paired by position; those without a partner in `to` keep their `from` values. From
// 500 to 700 Hz, a blend of 0.25 gives 550.
std::vector<Formant> BlendFormants(const std::vector<Formant>& from, const std::vector<Formant>& to, double blend) {
    std::vector<Formant> out = from;
    for (std::size_t i = 0; i < out.size() && i < to.size(); ++i) {
        out[i].frequency += (to[i].frequency - from[i].frequency) * blend;
        out[i].bandwidth += (to[i].bandwidth - from[i].bandwidth) * blend;
        out[i].level += (to[i].level - from[i].level) * blend;
    }
    return out;
}

} // namespace

// Pitch, vowels and harmonic targets are worked out once per block of 32 frames, about 0.7 ms, and
// the sound itself on every frame. `pitchAt` must be set, while an empty `blendAt` means 0 and an
// empty `loudnessAt` means 1.
Signal Voice(const VoiceShape& shape) {
    constexpr int kBlock = 32;
    constexpr double kTopHz = 6000;
    constexpr std::size_t kMaxHarmonics = 200;
    Signal out = Silence(shape.seconds);
    Noise noise(shape.seed);
    std::array<Biquad, 3> breathFilters;
    Biquad smoothing = Biquad::LowPass(7000, 0.7);
    // Harmonic levels glide from block to block so that no step in them clicks.
    std::vector<double> levels(kMaxHarmonics, 0.0);
    std::vector<double> steps(kMaxHarmonics, 0.0);
    std::size_t harmonics = 0;
    double phase = 0;
    double jitter = 1;
    double shimmer = 1;
    double shimmerTarget = 1;
    double f0 = shape.pitchAt(0);
    std::vector<Formant> formants;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        if (i % kBlock == 0) {
            f0 = shape.pitchAt(t);
            formants = BlendFormants(shape.vowelsFrom, shape.vowelsTo, shape.blendAt ? shape.blendAt(t) : 0.0);
            harmonics = 0;
            for (std::size_t k = 1; k <= kMaxHarmonics; ++k) {
                const double frequency = static_cast<double>(k) * f0;
                double target = 0;
                if (frequency < kTopHz) {
                    target = FormantGain(formants, frequency) / std::pow(static_cast<double>(k), shape.tilt);
                    // Fade the top harmonics in and out instead of switching them.
                    target *= std::min(1.0, (kTopHz - frequency) / 1000.0);
                }
                // Spread over the block, the steps bring each level to its target on the block's
                // last frame.
                steps[k - 1] = (target - levels[k - 1]) / kBlock;
                // Harmonics whose target is 0 still count while their level is above 0, so that
                // they fade out instead of being cut off.
                if (target > 0 || levels[k - 1] > 0) harmonics = k;
            }
            for (std::size_t b = 0; b < breathFilters.size() && b < formants.size(); ++b)
                breathFilters[b].RetuneBandPass(formants[b].frequency, formants[b].frequency / formants[b].bandwidth);
        }
        const double previous = phase;
        phase += 2 * kPi * f0 * jitter / kEffectRate;
        // The whole part of phase / 2π changes once per period, so jitter stays constant within a
        // pulse. The phase is never wrapped, since the growl below needs phase / 2 to run on
        // across two periods.
        if (std::floor(previous / (2 * kPi)) != std::floor(phase / (2 * kPi))) {
            // A new glottal period: a strained voice wavers in pitch and strength.
            jitter = 1 + shape.roughness * 0.06 * noise.Next();
            shimmerTarget = 1 + shape.roughness * 0.35 * noise.Next();
        }
        // Covers 2% of the remaining distance per frame, so a new strength does not click.
        shimmer += (shimmerTarget - shimmer) * 0.02;
        double voiced = 0;
        for (std::size_t k = 0; k < harmonics; ++k) {
            levels[k] = std::max(0.0, levels[k] + steps[k]);
            voiced += levels[k] * std::sin(static_cast<double>(k + 1) * phase);
        }
        // Growl: the period-doubling of a hoarse shout.
        voiced *= shimmer * (1 + shape.roughness * 0.4 * std::sin(phase / 2));
        const float n = noise.Next();
        double breath = 0;
        for (std::size_t b = 0; b < breathFilters.size() && b < formants.size(); ++b)
            breath += breathFilters[b].Process(n) * formants[b].level;
        const double loud = shape.loudnessAt ? shape.loudnessAt(t) : 1.0;
        out[i] = smoothing.Process(static_cast<float>(loud * (0.12 * voiced + shape.breath * breath)));
    }
    return out;
}

// The signal is first extended by silence in which the echoes can ring out. Eight combs read the
// dry signal side by side, their sum runs through four all-passes in turn, and only then is it
// added to the dry signal.
void Reverberate(Signal& signal, double roomSize, double damping, float wet, double extraSeconds) {
    static constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllPasses{556, 441, 341, 225};
    signal.resize(signal.size() + FrameAt(extraSeconds), 0.0f);
    // A room size of 0.5 gives 0.84 and 1 gives 0.98; at a feedback of 1 or more the echoes would
    // no longer die away.
    const double feedback = 0.7 + 0.28 * roomSize;
    Signal wetSignal(signal.size(), 0.0f);
    for (int length : kCombs) {
        std::vector<double> line(static_cast<std::size_t>(length), 0.0);
        double filtered = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double out = line[at];
            // A one-pole low-pass inside the loop, so high frequencies fade faster with each
            // round. A damping of 0 switches it off.
            filtered = out * (1 - damping) + filtered * damping;
            line[at] = signal[i] * 0.03 + filtered * feedback;
            wetSignal[i] += static_cast<float>(out);
            at = (at + 1) % line.size();
        }
    }
    for (int length : kAllPasses) {
        std::vector<double> line(static_cast<std::size_t>(length), 0.0);
        std::size_t at = 0;
        for (float& sample : wetSignal) {
            const double delayed = line[at];
            // The slot is read before it is overwritten, so `delayed` is exactly `length` frames
            // old.
            line[at] = sample + delayed * 0.5;
            sample = static_cast<float>(delayed - sample);
            at = (at + 1) % line.size();
        }
    }
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += wet * wetSignal[i];
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t frames = std::min(signal.size(), FrameAt(seconds));
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by more. A
    // fade longer than the signal covers all of it, and one of 0 frames skips the loop and its
    // division.
    for (std::size_t i = 0; i < frames; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
}

void ScaleToPeak(Signal& signal, double decibels) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::fabs(sample));
    // Silence has no peak to divide by and stays as it is. Otherwise a peak of 0.25 at 0 dB gets a
    // gain of 4.
    if (peak <= 0) return;
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0) / peak);
    for (float& sample : signal) sample *= gain;
}

} // namespace soundgen
