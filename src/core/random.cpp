/*
 * Draws the game's random numbers and derives a seed from the clock.
 */
#include "core/random.h"

#include <chrono>

namespace varnholt {

int32_t SeededRandom::Random(int32_t n) {
    if (n <= 0) return 0;
    // Both bounds are inclusive, hence n - 1.
    std::uniform_int_distribution<int32_t> draw(0, n - 1);
    return draw(engine_);
}

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half in before the cut to 32 bits.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace varnholt
