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
    int32_t Random(int32_t n) override;
    void Seed(uint32_t seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

// A seed from the clock, for a normal start without --seed.
uint32_t ClockSeed();

}  // namespace varnholt
