/*
 * Folds the clock's upper tick bits into the lower 32 for a seed.
 */
#include "world/random.h"

#include <chrono>

namespace varnholt {

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace varnholt
