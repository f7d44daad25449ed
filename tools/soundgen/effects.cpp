/*
 * Ties each effect's file name to the recipe that synthesizes it. Listing and rendering both read
 * the one table in Catalogue, so every name that EffectNames returns can be passed to
 * RenderEffect.
 */
#include "soundgen/effects.h"

#include "soundgen/effect_recipes.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace soundgen {

namespace {

using Recipe = std::function<Signal()>;

// The table is built on the first call and shared from then on. A new effect needs just one more
// entry here.
const std::vector<std::pair<std::string, Recipe>>& Catalogue() {
    using namespace recipes;
    static const std::vector<std::pair<std::string, Recipe>> effects{
        {"button.wav", ButtonClick},
        {"March.wav", ArmyMarch},
        {"castle.wav", CastleGate},
        {"build.wav", Hammering},
        {"Player1.wav", [] { return HeroStruck(1); }},
        {"Player2.wav", [] { return HeroStruck(2); }},
        {"Player3.wav", [] { return HeroStruck(3); }},
        {"PlayerMiss.wav", SwordSwish},
        {"Human1.wav", [] { return HumanCry(1); }},
        {"Human2.wav", [] { return HumanCry(2); }},
        {"Human3.wav", [] { return HumanCry(3); }},
        {"Ghost1.wav", [] { return GhostWail(1); }},
        {"Ghost2.wav", [] { return GhostWail(2); }},
        {"Ghost3.wav", [] { return GhostWail(3); }},
    };
    return effects;
}

} // namespace

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    for (const auto& entry : Catalogue()) names.push_back(entry.first);
    return names;
}

Signal RenderEffect(const std::string& fileName) {
    for (const auto& [name, recipe] : Catalogue()) {
        // The match is exact, including case: "march.wav" does not find "March.wav".
        if (name != fileName) continue;
        Signal signal = recipe();
        // Recipes mix at levels of their own; scaling here brings them all to the same peak.
        ScaleToPeak(signal, -1.5);
        return signal;
    }
    throw std::invalid_argument("no effect named '" + fileName + "'");
}

} // namespace soundgen
