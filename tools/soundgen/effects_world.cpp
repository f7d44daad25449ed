// Sounds of the map and the menus: click, march, castle gate and bell, hammering.
#include "soundgen/effect_recipes.h"

#include <algorithm>
#include <cmath>

namespace soundgen::recipes {

namespace {

Signal SnareStroke(Noise& noise, float strength) {
    Signal stroke = Thud(240, 185, 0.01, 0.05, 0.15);
    Mix(stroke, NoiseBurst(noise, 3200, 1.0, 0.0008, 0.04, 0.15), 0.0, 1.0f);
    for (float& sample : stroke) sample *= strength;
    return stroke;
}

Signal BassDrum() {
    Signal drum = Thud(105, 52, 0.04, 0.22, 0.5);
    Noise beater(9);
    Mix(drum, NoiseBurst(beater, 1200, 1.0, 0.0005, 0.006, 0.03), 0.0, 0.5f);
    return drum;
}

// One soldier's boot on a dirt road: a dull thump with a little gravel crunch.
Signal Footstep(Noise& noise) {
    Signal step = NoiseBurst(noise, noise.Uniform(180, 320), 0.9, 0.003, 0.035, 0.14);
    Mix(step, NoiseBurst(noise, noise.Uniform(1800, 3000), 1.5, 0.002, 0.02, 0.08), noise.Uniform(0.0, 0.02), 0.35f);
    return step;
}

} // namespace

Signal ButtonClick() {
    Noise noise(1);
    Signal click = Modes({{1850, 0.012, 0.6}, {2950, 0.008, 0.35}, {920, 0.02, 0.3}}, 0.09, 0.0004);
    Mix(click, NoiseBurst(noise, 5000, 0.8, 0.0002, 0.002, 0.02), 0.0, 1.2f);
    FadeOut(click, 0.01);
    return click;
}

Signal ArmyMarch() {
    constexpr double kBeat = 0.4;
    Noise noise(2);
    Signal out;
    for (int beat = 0; beat < 4; ++beat) {
        const double at = beat * kBeat;
        if (beat % 2 == 0) Mix(out, BassDrum(), at, 0.9f);
        // A column of soldiers, never quite in step.
        for (int soldier = 0; soldier < 10; ++soldier)
            Mix(out, Footstep(noise), at + noise.Uniform(0.0f, 0.035f), noise.Uniform(0.8f, 1.2f));
    }
    // The drummer's cadence: a flam on the off-beats and a short roll into the last step.
    const double strokes[][2] = {{0.2, 0.8}, {0.6, 0.9}, {0.9, 0.45}, {0.95, 0.5}, {1.0, 0.55},
                                 {1.05, 0.6}, {1.1, 0.7}, {1.2, 1.0}, {1.4, 0.8}};
    for (const auto& stroke : strokes) {
        Mix(out, SnareStroke(noise, 0.3f), stroke[0] - 0.018, 0.3f);
        Mix(out, SnareStroke(noise, static_cast<float>(stroke[1])), stroke[0], 0.3f);
    }
    // Armour and gear rattling along.
    for (int jingle = 0; jingle < 14; ++jingle) {
        const double base = noise.Uniform(2800, 5200);
        Mix(out, Modes({{base, 0.03, 0.5}, {base * 1.37, 0.02, 0.3}}, 0.1), noise.Uniform(0.0f, 1.55f), 0.08f);
    }
    out.resize(FrameAt(1.75), 0.0f);
    Reverberate(out, 0.4, 0.6, 0.12f, 0.0);
    FadeOut(out, 0.2);
    return out;
}

Signal CastleGate() {
    Noise noise(3);
    Signal out = Silence(0.8);
    // The gate creaks open: stick-slip friction pulses ringing the wooden body.
    Biquad body1 = Biquad::BandPass(430, 14);
    Biquad body2 = Biquad::BandPass(980, 12);
    Biquad body3 = Biquad::BandPass(1720, 10);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double rate = 38 + 45 * Hump(t, 0.0, 0.75) + 6 * noise.Next();
        const double before = phase;
        phase += rate / kEffectRate;
        const float pulse = std::floor(before) != std::floor(phase) ? 1.0f : 0.0f;
        const float excitation = pulse + 0.02f * noise.Next();
        const float ring = body1.Process(excitation) + 0.8f * body2.Process(excitation) + 0.5f * body3.Process(excitation);
        out[i] = ring * static_cast<float>(Swell(t, 0.04, 0.6, 0.75)) * 40.0f;
    }
    // It swings against its stop...
    Mix(out, Thud(85, 42, 0.05, 0.2, 0.6), 0.72, 1.2f);
    Mix(out, NoiseBurst(noise, 400, 0.7, 0.002, 0.05, 0.2), 0.72, 1.0f);
    // ...and the castle bell answers: a minor-third bell with a low hum.
    const double prime = 330;
    Mix(out,
        Modes({{prime * 0.5, 1.6, 0.5},
               {prime, 1.1, 0.7},
               {prime * 1.19, 0.9, 0.6},
               {prime * 1.5, 0.6, 0.3},
               {prime * 2.0, 0.8, 0.8},
               {prime * 2.66, 0.4, 0.3},
               {prime * 3.01, 0.3, 0.2},
               {prime * 4.17, 0.2, 0.15}},
              1.2, 0.002),
        0.82, 0.9f);
    Mix(out, NoiseBurst(noise, 2500, 1.0, 0.0005, 0.01, 0.05), 0.82, 0.6f);
    out.resize(FrameAt(1.95), 0.0f);
    Reverberate(out, 0.7, 0.4, 0.25f, 0.0);
    FadeOut(out, 0.35);
    return out;
}

Signal Hammering() {
    Noise noise(4);
    Signal out;
    // Four blows on a nail into a beam; the nail sinks, so its ring drops and shortens.
    const double times[] = {0.0, 0.3, 0.6, 0.84};
    for (int blow = 0; blow < 4; ++blow) {
        const double sink = 1.0 - 0.06 * blow;
        Signal hit = Modes({{380, 0.04, 0.7}, {730, 0.03, 0.5}, {1160, 0.02, 0.35}}, 0.25, 0.0005);
        Mix(hit, Modes({{2650 * sink, 0.09 * sink, 0.35}, {3920 * sink, 0.06, 0.25}, {5300 * sink, 0.04, 0.15}}, 0.3),
            0.0, 1.0f);
        Mix(hit, NoiseBurst(noise, 2200, 0.7, 0.0003, 0.004, 0.03), 0.0, 1.0f);
        Mix(out, hit, times[blow], blow == 3 ? 1.0f : 0.85f);
    }
    out.resize(FrameAt(1.25), 0.0f);
    Reverberate(out, 0.35, 0.5, 0.15f, 0.0);
    FadeOut(out, 0.15);
    return out;
}

} // namespace soundgen::recipes
