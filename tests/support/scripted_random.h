#pragma once
// A random source for tests that returns queued values and checks the bound each draw asked for.

#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "world/random.h"

namespace varnholt::testing {

class ScriptedRandom : public RandomSource {
public:
    // The next draw must ask for Random(bound) and gets `value`.
    void Queue(int32_t bound, int32_t value) { queue_.emplace_back(bound, value); }
    bool Done() const { return queue_.empty(); }

    int32_t Random(int32_t n) override {
        if (queue_.empty()) {
            ADD_FAILURE() << "unexpected Random(" << n << ")";
            return 0;
        }
        auto [bound, value] = queue_.front();
        queue_.pop_front();
        EXPECT_EQ(bound, n) << "Random drew with another bound";
        return value;
    }
    void Seed(uint32_t) override {}

private:
    std::deque<std::pair<int32_t, int32_t>> queue_;
};

}  // namespace varnholt::testing
