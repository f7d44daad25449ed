// Small signal-processing pieces the sound effects are built from.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

inline constexpr int kEffectRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

// Deterministic noise so every build renders the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next(); // uniform in -1..1
    float Uniform(float low, float high);

private:
    std::uint32_t state_;
};

// Two-pole filter (RBJ cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double frequency, double q);
    static Biquad HighPass(double frequency, double q);
    static Biquad BandPass(double frequency, double q); // 0 dB at the centre
    float Process(float input);
    // Moves a band-pass to a new centre while keeping its state, for sweeps.
    void RetuneBandPass(double frequency, double q);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A formant: centre frequency, bandwidth and level (linear).
struct Formant {
    double frequency;
    double bandwidth;
    double level;
};

Signal Silence(double seconds);
std::size_t FrameAt(double seconds);

// Adds `source` into `target` starting at `atSeconds`, scaled by `gain`; grows `target` if needed.
void Mix(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);

// Attack-then-exponential-decay envelope value at time t.
float StrikeEnvelope(double t, double attack, double decay);

// A decaying sine whose pitch glides from `startHz` towards `endHz` (a drum or body thud).
Signal Thud(double startHz, double endHz, double glideSeconds, double decaySeconds, double seconds);

// Noise shaped by a band-pass and an attack/decay envelope.
Signal NoiseBurst(Noise& noise, double centreHz, double q, double attack, double decay, double seconds);

// Sum of exponentially decaying partials: frequencies, levels and decay times (a bell, a plank).
Signal Modes(const std::vector<Formant>& partials, double seconds, double attack = 0.001);

// Voice-like sound: harmonics of a glottal source whose pitch follows `pitchAt(t)`, shaped by
// formants interpolated from `vowelsFrom` to `vowelsTo` along `blendAt(t)`, plus breath noise.
struct VoiceShape {
    double seconds = 0.5;
    std::function<double(double)> pitchAt;
    std::function<double(double)> blendAt; // 0 = vowelsFrom, 1 = vowelsTo
    std::function<double(double)> loudnessAt;
    std::vector<Formant> vowelsFrom;
    std::vector<Formant> vowelsTo;
    double breath = 0.1;      // level of the noise part
    double roughness = 0.0;   // irregular pulse-to-pulse jitter, a strained or rasping voice
    double tilt = 1.2;        // harmonic k has level 1/k^tilt before the formants
    std::uint32_t seed = 1;
};
Signal Voice(const VoiceShape& shape);

// Mono reverberation (parallel combs into series all-passes), mixed in at `wet`.
void Reverberate(Signal& signal, double roomSize, double damping, float wet, double extraSeconds);

void FadeOut(Signal& signal, double seconds);
void ScaleToPeak(Signal& signal, double decibels);

} // namespace soundgen
