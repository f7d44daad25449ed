#include "soundgen/effects.h"

#include "soundgen/effect_recipes.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace soundgen {

namespace {

using Recipe = std::function<Signal()>;

const std::vector<std::pair<std::string, Recipe>>& catalogue() {
    using namespace recipes;
    static const std::vector<std::pair<std::string, Recipe>> effects{
        {"button.wav", buttonClick},
        {"March.wav", armyMarch},
        {"castle.wav", castleGate},
        {"build.wav", hammering},
        {"Player1.wav", [] { return heroStruck(1); }},
        {"Player2.wav", [] { return heroStruck(2); }},
        {"Player3.wav", [] { return heroStruck(3); }},
        {"PlayerMiss.wav", swordSwish},
        {"Human1.wav", [] { return humanCry(1); }},
        {"Human2.wav", [] { return humanCry(2); }},
        {"Human3.wav", [] { return humanCry(3); }},
        {"Ghost1.wav", [] { return ghostWail(1); }},
        {"Ghost2.wav", [] { return ghostWail(2); }},
        {"Ghost3.wav", [] { return ghostWail(3); }},
    };
    return effects;
}

} // namespace

std::vector<std::string> effectNames() {
    std::vector<std::string> names;
    for (const auto& entry : catalogue()) names.push_back(entry.first);
    return names;
}

Signal renderEffect(const std::string& fileName) {
    for (const auto& [name, recipe] : catalogue()) {
        if (name != fileName) continue;
        Signal signal = recipe();
        scaleToPeak(signal, -1.5);
        return signal;
    }
    throw std::invalid_argument("no effect named '" + fileName + "'");
}

} // namespace soundgen
