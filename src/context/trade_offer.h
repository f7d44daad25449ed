#pragma once
// The one trade offer the trading screen works on: filled from a city's market or rolled by a
// travelling trader. Resources are numbered 1 wood, 2 iron, 3 stone, 4 gems (index r - 1).

#include <array>
#include <cstdint>

namespace varnholt {

inline constexpr int kTradedResources = 4;

struct TradeOffer {
    std::array<int32_t, kTradedResources> prices{};
    std::array<int32_t, kTradedResources> stocks{};
};

}  // namespace varnholt
