/*
 * Moves gold and resources between lords and the one trade offer held in the game. The player's
 * side trades one unit per call, respects the stocks and updates the status panel. The computer's
 * side works in bulk: ComputerMeetsTrader rolls a new offer, sells what the building goal does not
 * need and then, for some strategies, buys what is missing. Both sides number resources from 1 and
 * use Index to reach the arrays, which count from 0.
 */
#include "economy/trading.h"

#include "context/dialogs.h"
#include "display/map_display.h"
#include "economy/buildings.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kCarefulStrategy = 30;
// Limits one BuyUpTo call, and so one resource per meeting, to 101 units however large the need
// is.
constexpr int kMaxPurchases = 101;
// The lowest prices a careful trader sells at: wood, iron, stone, gems.
constexpr std::array<int32_t, 4> kCarefulSellPrices{75, 200, 75, 400};
constexpr std::array<const char*, 4> kBuyNames{"Buy wood (", "Buy iron (", "Buy stone (", "Buy gems ("};
constexpr std::array<const char*, 4> kSellNames{"Sell wood", "Sell iron", "Sell stones", "Sell gems"};

bool ValidResource(int r) { return r >= 1 && r <= kTradedResources; }
std::size_t Index(int r) { return static_cast<std::size_t>(r - 1); }
int Property(int r) { return lord::ResourceProperty(r); }

// Buys unit by unit, only while the gold is above the price, so some gold is always left. With 500
// gold, a price of 200 and 3 units missing, it buys two (300, then 100 left) and stops. If nothing
// is missing, the loop does not run.
void BuyUpTo(Game& game, int l, int r, int32_t need) {
    Record& lordRecord = game.world.lords[l];
    const int32_t price = game.trade.prices[Index(r)];
    const int32_t missing = need - lordRecord[Property(r)];
    for (int32_t i = 0; i < missing && i < kMaxPurchases; ++i) {
        if (lordRecord[lord::kGold] > price) {
            lordRecord[lord::kGold] -= price;
            lordRecord[Property(r)] += 1;
        } else if (lordRecord[lord::kGold] < price) {
            break;
        }
    }
}

}  // namespace

std::string BuyCaption(const Game& game, int r) {
    if (!ValidResource(r)) return "";
    return std::string(kBuyNames[Index(r)]) + std::to_string(game.trade.stocks[Index(r)]) + " left)";
}

std::string SellCaption(int r) { return ValidResource(r) ? kSellNames[Index(r)] : ""; }

std::string PriceLabel(const Game& game, int r) {
    if (!ValidResource(r)) return "";
    return std::to_string(game.trade.prices[Index(r)]) + " $";
}

// The gold must exceed the price: a lord with exactly 100 gold does not get a unit costing 100. An
// invalid resource or lord changes nothing and leaves the status panel alone.
void BuyResource(Game& game, int r) {
    const int l = game.world.currentLord;
    if (!ValidResource(r) || !World::IsLord(l)) return;
    int32_t& stock = game.trade.stocks[Index(r)];
    const int32_t price = game.trade.prices[Index(r)];
    Record& lordRecord = game.world.lords[l];
    // Stock is tested before gold, so a sold-out resource brings the notice even to a lord who
    // could not pay.
    if (stock < 1) {
        ShowNotice(game, kNotInStock);
    } else if (price < lordRecord[lord::kGold]) {
        stock -= 1;
        lordRecord[Property(r)] += 1;
        lordRecord[lord::kGold] -= price;
    }
    UpdateStatusPanel(game);
}

void SellResource(Game& game, int r) {
    const int l = game.world.currentLord;
    if (!ValidResource(r) || !World::IsLord(l)) return;
    Record& lordRecord = game.world.lords[l];
    if (lordRecord[Property(r)] >= 1) {
        // The unit sold joins the stock and can be bought back at the same price.
        game.trade.stocks[Index(r)] += 1;
        lordRecord[Property(r)] -= 1;
        lordRecord[lord::kGold] += game.trade.prices[Index(r)];
    }
    UpdateStatusPanel(game);
}

// Overwrites the shared offer, including stocks changed by earlier trades. The arrays run wood,
// iron, stone, gems, the order Index expects.
void RollTradeOffer(Game& game) {
    TradeOffer& t = game.trade;
    t.prices[0] = game.Random(110) + 40;
    t.prices[1] = game.Random(200) + 50;
    t.prices[2] = game.Random(110) + 40;
    t.prices[3] = game.Random(400) + 200;
    t.stocks[0] = game.Random(10) + 10;
    t.stocks[1] = game.Random(5) + 5;
    t.stocks[2] = game.Random(7) + 10;
    t.stocks[3] = game.Random(4) + 2;
}

std::array<int32_t, 4> ResourceNeeds(const World& world, int l) {
    const BuildingPrice cost = BuildingCost(world.lords.get(l, lord::kBuildingGoal));
    // Cost slots 2 to 5 become result slots 0 to 3, so Index(r) fits the needs as it fits prices
    // and stocks.
    return {cost[2], cost[3], cost[4], cost[5]};
}

// A careful lord with 12 wood and a need of 5 sells 7 at a price of 80 for 560 gold, but keeps
// them at 74, below the limit of 75. The product is formed in 64 bits, as price times excess may
// not fit in 32.
void ComputerSellExcess(Game& game, int l) {
    Record& lordRecord = game.world.lords[l];
    const auto needs = ResourceNeeds(game.world, l);
    const bool careful = lordRecord[lord::kComputerStrategy] == kCarefulStrategy;
    for (int r = 1; r <= kTradedResources; ++r) {
        const int32_t excess = lordRecord[Property(r)] - needs[Index(r)];
        const int32_t price = game.trade.prices[Index(r)];
        if (excess <= 0 || (careful && price < kCarefulSellPrices[Index(r)])) continue;
        lordRecord[Property(r)] -= excess;
        // A stock read from a file may be huge: the takings stay within what a file number may hold.
        lordRecord[lord::kGold] = BoundFileNumber(int64_t{lordRecord[lord::kGold]} + int64_t{price} * excess);
    }
}

void ComputerBuyNeeds(Game& game, int l) {
    const auto needs = ResourceNeeds(game.world, l);
    // Gems come first and so have first claim on the gold; wood, iron and stone share what
    // remains.
    for (int r : {4, 1, 2, 3}) BuyUpTo(game, l, r, needs[Index(r)]);
}

// A surplus fails as well as a shortage: 6 wood against a need of 5 gives false.
bool HoldsExactNeeds(const World& world, int l) {
    const auto needs = ResourceNeeds(world, l);
    for (int r = 1; r <= kTradedResources; ++r)
        if (world.lords.get(l, Property(r)) != needs[Index(r)]) return false;
    return true;
}

// Selling comes before buying so that the takings can pay for the purchases. Strategies 20 and 40
// always go on to buy, 50 only with a building goal above 0; any other, such as 30, only sells.
void ComputerMeetsTrader(Game& game, int l) {
    if (!World::IsLord(l)) return;
    RollTradeOffer(game);
    ComputerSellExcess(game, l);
    const int32_t strategy = game.world.lords[l][lord::kComputerStrategy];
    const bool buys =
        strategy == 20 || strategy == 40 || (strategy == 50 && game.world.lords[l][lord::kBuildingGoal] > 0);
    if (buys) ComputerBuyNeeds(game, l);
}

}  // namespace varnholt
