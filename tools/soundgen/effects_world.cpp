// Sounds of the map and the menus: click, march, castle gate and bell, hammering.
#include "soundgen/effect_recipes.h"

#include <algorithm>
#include <cmath>

namespace soundgen::recipes {

namespace {

Signal snareStroke(Noise& noise, float strength) {
    Signal stroke = thud(240, 185, 0.01, 0.05, 0.15);
    mix(stroke, noiseBurst(noise, 3200, 1.0, 0.0008, 0.04, 0.15), 0.0, 1.0f);
    for (float& sample : stroke) sample *= strength;
    return stroke;
}

Signal bassDrum() {
    Signal drum = thud(105, 52, 0.04, 0.22, 0.5);
    Noise beater(9);
    mix(drum, noiseBurst(beater, 1200, 1.0, 0.0005, 0.006, 0.03), 0.0, 0.5f);
    return drum;
}

// One soldier's boot on a dirt road: a dull thump with a little gravel crunch.
Signal footstep(Noise& noise) {
    Signal step = noiseBurst(noise, noise.uniform(180, 320), 0.9, 0.003, 0.035, 0.14);
    mix(step, noiseBurst(noise, noise.uniform(1800, 3000), 1.5, 0.002, 0.02, 0.08), noise.uniform(0.0, 0.02), 0.35f);
    return step;
}

} // namespace

Signal buttonClick() {
    Noise noise(1);
    Signal click = modes({{1850, 0.012, 0.6}, {2950, 0.008, 0.35}, {920, 0.02, 0.3}}, 0.09, 0.0004);
    mix(click, noiseBurst(noise, 5000, 0.8, 0.0002, 0.002, 0.02), 0.0, 1.2f);
    fadeOut(click, 0.01);
    return click;
}

Signal armyMarch() {
    constexpr double kBeat = 0.4;
    Noise noise(2);
    Signal out;
    for (int beat = 0; beat < 4; ++beat) {
        const double at = beat * kBeat;
        if (beat % 2 == 0) mix(out, bassDrum(), at, 0.9f);
        // A column of soldiers, never quite in step.
        for (int soldier = 0; soldier < 10; ++soldier)
            mix(out, footstep(noise), at + noise.uniform(0.0f, 0.035f), noise.uniform(0.8f, 1.2f));
    }
    // The drummer's cadence: a flam on the off-beats and a short roll into the last step.
    const double strokes[][2] = {{0.2, 0.8}, {0.6, 0.9}, {0.9, 0.45}, {0.95, 0.5}, {1.0, 0.55},
                                 {1.05, 0.6}, {1.1, 0.7}, {1.2, 1.0}, {1.4, 0.8}};
    for (const auto& stroke : strokes) {
        mix(out, snareStroke(noise, 0.3f), stroke[0] - 0.018, 0.3f);
        mix(out, snareStroke(noise, static_cast<float>(stroke[1])), stroke[0], 0.3f);
    }
    // Armour and gear rattling along.
    for (int jingle = 0; jingle < 14; ++jingle) {
        const double base = noise.uniform(2800, 5200);
        mix(out, modes({{base, 0.03, 0.5}, {base * 1.37, 0.02, 0.3}}, 0.1), noise.uniform(0.0f, 1.55f), 0.08f);
    }
    out.resize(frameAt(1.75), 0.0f);
    reverberate(out, 0.4, 0.6, 0.12f, 0.0);
    fadeOut(out, 0.2);
    return out;
}

Signal castleGate() {
    Noise noise(3);
    Signal out = silence(0.8);
    // The gate creaks open: stick-slip friction pulses ringing the wooden body.
    Biquad body1 = Biquad::bandPass(430, 14);
    Biquad body2 = Biquad::bandPass(980, 12);
    Biquad body3 = Biquad::bandPass(1720, 10);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double rate = 38 + 45 * hump(t, 0.0, 0.75) + 6 * noise.next();
        const double before = phase;
        phase += rate / kEffectRate;
        const float pulse = std::floor(before) != std::floor(phase) ? 1.0f : 0.0f;
        const float excitation = pulse + 0.02f * noise.next();
        const float ring = body1.process(excitation) + 0.8f * body2.process(excitation) + 0.5f * body3.process(excitation);
        out[i] = ring * static_cast<float>(swell(t, 0.04, 0.6, 0.75)) * 40.0f;
    }
    // It swings against its stop...
    mix(out, thud(85, 42, 0.05, 0.2, 0.6), 0.72, 1.2f);
    mix(out, noiseBurst(noise, 400, 0.7, 0.002, 0.05, 0.2), 0.72, 1.0f);
    // ...and the castle bell answers: a minor-third bell with a low hum.
    const double prime = 330;
    mix(out,
        modes({{prime * 0.5, 1.6, 0.5},
               {prime, 1.1, 0.7},
               {prime * 1.19, 0.9, 0.6},
               {prime * 1.5, 0.6, 0.3},
               {prime * 2.0, 0.8, 0.8},
               {prime * 2.66, 0.4, 0.3},
               {prime * 3.01, 0.3, 0.2},
               {prime * 4.17, 0.2, 0.15}},
              1.2, 0.002),
        0.82, 0.9f);
    mix(out, noiseBurst(noise, 2500, 1.0, 0.0005, 0.01, 0.05), 0.82, 0.6f);
    out.resize(frameAt(1.95), 0.0f);
    reverberate(out, 0.7, 0.4, 0.25f, 0.0);
    fadeOut(out, 0.35);
    return out;
}

Signal hammering() {
    Noise noise(4);
    Signal out;
    // Four blows on a nail into a beam; the nail sinks, so its ring drops and shortens.
    const double times[] = {0.0, 0.3, 0.6, 0.84};
    for (int blow = 0; blow < 4; ++blow) {
        const double sink = 1.0 - 0.06 * blow;
        Signal hit = modes({{380, 0.04, 0.7}, {730, 0.03, 0.5}, {1160, 0.02, 0.35}}, 0.25, 0.0005);
        mix(hit, modes({{2650 * sink, 0.09 * sink, 0.35}, {3920 * sink, 0.06, 0.25}, {5300 * sink, 0.04, 0.15}}, 0.3),
            0.0, 1.0f);
        mix(hit, noiseBurst(noise, 2200, 0.7, 0.0003, 0.004, 0.03), 0.0, 1.0f);
        mix(out, hit, times[blow], blow == 3 ? 1.0f : 0.85f);
    }
    out.resize(frameAt(1.25), 0.0f);
    reverberate(out, 0.35, 0.5, 0.15f, 0.0);
    fadeOut(out, 0.15);
    return out;
}

} // namespace soundgen::recipes
