#pragma once
// The game's one random generator. Random(n) draws uniformly from 0..n-1; Random(n) for n <= 0 is 0.

#include <cstdint>
#include <random>

namespace varnholt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int32_t Random(int32_t n) = 0;
    virtual void Seed(uint32_t seed) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override { return Draw(n); }
    void Seed(uint32_t seed) override { engine_.seed(seed); }
    // The same draw without the virtual call, for loops that draw millions of times.
    int32_t Draw(int32_t n) {
        if (n <= 0) return 0;
        std::uniform_int_distribution<int32_t> draw(0, n - 1);
        return draw(engine_);
    }

private:
    // The standard 32-bit Mersenne Twister (the sequence of std::mt19937) on 32-bit words rather
    // than the 64-bit ones std::mt19937 keeps here: half the state to churn through.
    std::mersenne_twister_engine<uint32_t, 32, 624, 397, 31, 0x9908b0dfU, 11, 0xffffffffU, 7, 0x9d2c5680U, 15,
                                 0xefc60000U, 18, 1812433253U>
        engine_;
};

// A seed from the clock, for a normal start without --seed.
uint32_t ClockSeed();

}  // namespace varnholt
