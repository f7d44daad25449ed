// The game's short sound effects, synthesized from code.
#pragma once

#include "soundgen/synth.h"

#include <string>
#include <vector>

namespace soundgen {

// File names of every effect, e.g. "button.wav".
std::vector<std::string> EffectNames();

// Renders the effect of that file name, peak-normalized, mono at kEffectRate; throws
// std::invalid_argument for an unknown name.
Signal RenderEffect(const std::string& fileName);

} // namespace soundgen
