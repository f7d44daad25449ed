// Blows that strike the hero and the swish of a blow that misses.
#include "soundgen/effect_recipes.h"

#include <algorithm>
#include <cmath>

namespace soundgen::recipes {

namespace {

// The hero's short grunt as the blow lands.
Signal Grunt(const std::vector<Formant>& from, const std::vector<Formant>& to, double startHz, double endHz,
             double seconds, double breath, std::uint32_t seed) {
    VoiceShape shape;
    shape.seconds = seconds;
    shape.pitchAt = [=](double t) { return startHz + (endHz - startHz) * t / seconds; };
    shape.blendAt = [=](double t) { return t / seconds; };
    shape.loudnessAt = [=](double t) { return Swell(t, 0.015, seconds * 0.35, seconds); };
    shape.vowelsFrom = from;
    shape.vowelsTo = to;
    shape.roughness = 0.8;
    shape.breath = breath;
    shape.tilt = 1.1;
    shape.seed = seed;
    return Voice(shape);
}

Signal LowPassed(Signal signal, double cutoff) {
    Biquad filter = Biquad::LowPass(cutoff, 0.7);
    for (float& sample : signal) sample = filter.Process(sample);
    return signal;
}

} // namespace

Signal HeroStruck(int variant) {
    Noise noise(static_cast<std::uint32_t>(500 + variant));
    Signal out;
    switch (variant) {
    case 1: // a fist or club to the body: a deep thump and a grunt
        Mix(out, Thud(150, 52, 0.03, 0.09, 0.4), 0.0, 1.0f);
        Mix(out, LowPassed(NoiseBurst(noise, 700, 0.7, 0.001, 0.025, 0.15), 1500), 0.0, 1.6f);
        Mix(out, Grunt(kVowelUh, kVowelOh, 135, 95, 0.3, 0.3, 601), 0.03, 0.55f);
        break;
    case 2: // a blade on armour: a clang over the thud, a higher, clipped grunt
        Mix(out, Thud(180, 70, 0.02, 0.06, 0.3), 0.0, 0.7f);
        Mix(out,
            Modes({{930, 0.18, 0.5}, {1480, 0.12, 0.4}, {2330, 0.22, 0.35}, {3170, 0.09, 0.25}, {4460, 0.07, 0.2}},
                  0.5),
            0.0, 0.6f);
        Mix(out, NoiseBurst(noise, 3500, 0.9, 0.0005, 0.015, 0.1), 0.0, 0.9f);
        Mix(out, Grunt(kVowelEh, kVowelUh, 175, 130, 0.24, 0.2, 602), 0.05, 0.5f);
        break;
    default: // a heavy crushing blow that knocks the wind out
        Mix(out, Thud(110, 38, 0.05, 0.16, 0.5), 0.0, 1.0f);
        Mix(out, NoiseBurst(noise, 1300, 0.8, 0.001, 0.05, 0.2), 0.0, 0.8f);
        Mix(out, LowPassed(NoiseBurst(noise, 300, 0.6, 0.002, 0.06, 0.25), 800), 0.0, 1.2f);
        Mix(out, Grunt(kVowelOh, kVowelOo, 125, 82, 0.38, 0.45, 603), 0.07, 0.55f);
        break;
    }
    Reverberate(out, 0.25, 0.5, 0.15f, 0.1);
    FadeOut(out, 0.06);
    return out;
}

Signal SwordSwish() {
    constexpr double kLength = 0.34;
    Noise noise(700);
    Signal out = Silence(kLength + 0.1);
    Biquad low = Biquad::BandPass(600, 2.2);
    Biquad high = Biquad::BandPass(900, 3.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        // The blade passes close by: pitch and loudness rise quickly to the nearest point of
        // the swing, then fall away more slowly.
        constexpr double kNearest = 0.11;
        const double pass = t < kNearest ? std::sin(0.5 * kPi * t / kNearest)
                                         : std::max(0.0, std::cos(0.5 * kPi * (t - kNearest) / (kLength - kNearest)));
        low.RetuneBandPass(450 + 1900 * pass, 2.2);
        high.RetuneBandPass(700 + 3200 * pass, 3.0);
        const float n = noise.Next();
        out[i] = static_cast<float>(pass * pass) * (low.Process(n) + 0.6f * high.Process(n));
    }
    Reverberate(out, 0.2, 0.5, 0.1f, 0.05);
    FadeOut(out, 0.04);
    return out;
}

} // namespace soundgen::recipes
