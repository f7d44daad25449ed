// Cries of pain and ghostly wails: formant voices with pitch and vowel contours.
#include "soundgen/effect_recipes.h"

#include <algorithm>
#include <cmath>

namespace soundgen::recipes {

// All six tables hold four entries in rising order of their first number, so the same position in
// two vowels refers to corresponding resonances.
const std::vector<Formant> kVowelA{{730, 90, 1.0}, {1090, 110, 0.55}, {2440, 170, 0.3}, {3400, 250, 0.12}};
const std::vector<Formant> kVowelUh{{640, 80, 1.0}, {1190, 100, 0.45}, {2390, 160, 0.22}, {3400, 250, 0.1}};
const std::vector<Formant> kVowelOh{{570, 80, 1.0}, {840, 90, 0.5}, {2410, 170, 0.12}, {3300, 250, 0.05}};
const std::vector<Formant> kVowelOo{{300, 60, 1.0}, {870, 90, 0.3}, {2240, 170, 0.08}, {3300, 250, 0.03}};
const std::vector<Formant> kVowelAe{{660, 90, 1.0}, {1720, 120, 0.6}, {2410, 170, 0.35}, {3500, 250, 0.15}};
const std::vector<Formant> kVowelEh{{530, 80, 1.0}, {1840, 120, 0.5}, {2480, 170, 0.3}, {3500, 250, 0.12}};

// A squared sine: 0 up to start and from end on, 1 midway, with no slope at either edge, so adding
// it to a pitch causes no kink. Hump(t, 0.0, 0.5) gives 0.5 at t = 0.125 and 1 at 0.25. The early
// return also covers start equal to end, which would divide by zero.
double Hump(double t, double start, double end) {
    if (t <= start || t >= end) return 0.0;
    const double s = std::sin(kPi * (t - start) / (end - start));
    return s * s;
}

// Linear rise, level stretch at 1, then a squared fall. It expects attack <= releaseStart <= end.
// With (0.03, 0.42, 0.75), t = 0.585 is halfway through the release and gives 0.5 * 0.5 = 0.25.
// Testing end before dividing keeps releaseStart equal to end harmless.
double Swell(double t, double attack, double releaseStart, double end) {
    if (t < attack) return t / attack;
    if (t < releaseStart) return 1.0;
    if (t >= end) return 0.0;
    const double x = 1.0 - (t - releaseStart) / (end - releaseStart);
    return x * x;
}

namespace {

// A factor around 1 that multiplies a pitch, so depth is relative: 0.025 sways it by 2.5 percent
// at any height.
double Vibrato(double t, double rate, double depth) { return 1.0 + depth * std::sin(2 * kPi * rate * t); }

} // namespace

// Variants 1 and 2 have their own contours; every other number gets the default. The contours
// capture nothing, so they do not depend on this function's locals.
Signal HumanCry(int variant) {
    VoiceShape shape;
    switch (variant) {
    case 1: // a long "aargh": shoots up, strains, sinks
        shape.seconds = 0.75;
        shape.pitchAt = [](double t) {
            // Climbs from 150 to 245 in 0.09 s, holds until 0.35 s, then loses 120 per second,
            // reaching 197 at the end, before vibrato.
            return (150 + 95 * std::min(1.0, t / 0.09) - 120 * std::max(0.0, t - 0.35)) * Vibrato(t, 6.5, 0.025);
        };
        shape.blendAt = [](double t) { return std::clamp((t - 0.4) / 0.3, 0.0, 1.0); };
        shape.loudnessAt = [](double t) { return Swell(t, 0.03, 0.42, 0.75); };
        shape.vowelsFrom = kVowelA;
        shape.vowelsTo = kVowelUh;
        shape.roughness = 0.65;
        shape.breath = 0.12;
        shape.seed = 11;
        break;
    case 2: // a short, winded "ugh!"
        shape.seconds = 0.38;
        // Falls in a straight line to about 112 at 0.38 s. It would reach zero near 1.18 s, so a
        // much longer cry needs another contour.
        shape.pitchAt = [](double t) { return 165 - 140 * t; };
        shape.blendAt = [](double t) { return std::clamp(t / 0.3, 0.0, 1.0); };
        shape.loudnessAt = [](double t) { return Swell(t, 0.012, 0.12, 0.38); };
        shape.vowelsFrom = kVowelUh;
        shape.vowelsTo = kVowelOh;
        shape.roughness = 0.9;
        shape.breath = 0.3;
        shape.tilt = 1.0;
        shape.seed = 23;
        break;
    default: // a higher, wavering "aah-ah" of sharp pain
        shape.seconds = 0.85;
        shape.pitchAt = [](double t) {
            // Peaks near 340 at 0.25 s. The 8 percent dip centred on 0.525 s nearly coincides with
            // the 35 percent loudness dip centred on 0.5 s, and together they split the cry into
            // two syllables.
            return (250 + 90 * Hump(t, 0.0, 0.5) - 70 * std::max(0.0, t - 0.45)) * Vibrato(t, 7.5, 0.035) *
                   (1.0 - 0.08 * Hump(t, 0.45, 0.6));
        };
        shape.blendAt = [](double t) { return std::clamp((t - 0.1) / 0.35, 0.0, 1.0); };
        shape.loudnessAt = [](double t) { return Swell(t, 0.025, 0.5, 0.85) * (1.0 - 0.35 * Hump(t, 0.42, 0.58)); };
        shape.vowelsFrom = kVowelAe;
        shape.vowelsTo = kVowelA;
        shape.roughness = 0.4;
        shape.breath = 0.1;
        shape.seed = 37;
        break;
    }
    Signal cry = Voice(shape);
    Reverberate(cry, 0.3, 0.5, 0.12f, 0.12);
    // Fading comes after the reverberation so that it acts on the reverberated signal too.
    FadeOut(cry, 0.05);
    return cry;
}

// Each case fills in the main voice and an extra layer, which are joined after the switch.
// Roughness and tilt are set first because they apply to all variants, and the copy made in case 1
// inherits them.
Signal GhostWail(int variant) {
    VoiceShape shape;
    shape.roughness = 0.0;
    shape.tilt = 2.2; // few overtones: hollow and unearthly
    Signal layer;
    switch (variant) {
    case 1: { // "woOOoo": a slow rise and fall
        shape.seconds = 1.5;
        shape.pitchAt = [](double t) { return (320 + 210 * Hump(t, 0.0, 1.25) - 60 * t) * Vibrato(t, 4.5, 0.03); };
        shape.blendAt = [](double t) { return Hump(t, 0.1, 1.3); };
        shape.loudnessAt = [](double t) { return Swell(t, 0.25, 0.9, 1.5); };
        shape.vowelsFrom = kVowelOo;
        shape.vowelsTo = kVowelOh;
        shape.breath = 0.35;
        shape.seed = 101;
        // A second, slightly detuned voice an octave up makes it beat and shimmer.
        VoiceShape upper = shape;
        // The copy keeps the loudness, vowels and tilt of the main voice. At a base of 320 it lies
        // at 643.84 instead of the exact octave's 640, a difference of almost 4 cycles per second;
        // the later hump and faster vibrato keep the two from moving in parallel.
        upper.pitchAt = [](double t) { return 2.012 * (320 + 210 * Hump(t, 0.05, 1.3) - 60 * t) * Vibrato(t, 5.1, 0.03); };
        upper.breath = 0.05;
        upper.seed = 102;
        layer = Voice(upper);
        break;
    }
    case 2: { // a falling keen with a trembling edge
        shape.seconds = 1.35;
        shape.pitchAt = [](double t) { return (260 + 380 * std::exp(-t / 0.45)) * Vibrato(t, 6.0, 0.04); };
        shape.blendAt = [](double t) { return std::clamp(t / 1.1, 0.0, 1.0); };
        // The tremolo factor stays between 0.5 and 1.0, so it only ever lowers the envelope.
        shape.loudnessAt = [](double t) { return Swell(t, 0.12, 0.7, 1.35) * (0.75 + 0.25 * std::sin(2 * kPi * 7 * t)); };
        shape.vowelsFrom = kVowelOh;
        shape.vowelsTo = kVowelOo;
        shape.breath = 0.45;
        shape.seed = 103;
        Noise noise(104);
        layer = Silence(shape.seconds);
        Biquad whisper = Biquad::BandPass(2500, 3);
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            // The centre glides from 1800 to 3400 at mid-length and back. One filter is retuned
            // for each sample instead of being rebuilt.
            whisper.RetuneBandPass(1800 + 1600 * Hump(t, 0.0, 1.35), 3);
            layer[i] = 0.5f * whisper.Process(noise.Next()) * static_cast<float>(Swell(t, 0.3, 0.8, 1.35));
        }
        break;
    }
    default: { // a low moan under a thin, gliding whistle
        shape.seconds = 1.5;
        shape.pitchAt = [](double t) { return (170 + 70 * std::min(1.0, t / 0.9)) * Vibrato(t, 3.5, 0.035); };
        shape.blendAt = [](double t) { return Hump(t, 0.2, 1.5); };
        shape.loudnessAt = [](double t) { return Swell(t, 0.3, 1.0, 1.5); };
        shape.vowelsFrom = kVowelOh;
        shape.vowelsTo = kVowelUh;
        shape.breath = 0.2;
        shape.seed = 105;
        layer = Silence(shape.seconds);
        double phase = 0;
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            // The phase is summed step by step because the frequency moves: sin(2 * pi * f * t)
            // with a changing f would bend the pitch away from the intended contour.
            phase += 2 * kPi * (1150 + 260 * Hump(t, 0.2, 1.5)) * Vibrato(t, 5.5, 0.012) / kEffectRate;
            layer[i] = static_cast<float>(0.22 * std::sin(phase) * Swell(t, 0.5, 1.1, 1.5));
        }
        break;
    }
    }
    Signal wail = Voice(shape);
    // The second voice of variant 1 is at full strength and is turned down here; the other layers
    // were already scaled in their loops.
    Mix(wail, layer, 0.0, variant == 1 ? 0.45f : 1.0f);
    Reverberate(wail, 0.92, 0.35, 0.8f, 0.45);
    FadeOut(wail, 0.3);
    return wail;
}

} // namespace soundgen::recipes
