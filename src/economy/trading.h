#pragma once
// Trading on the shared trade offer: the player's buy and sell buttons, the travelling trader's
// rolled offer, and the computer lords' trading by what their building goal still needs.

#include <array>
#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kTradingHeading = "Trading:";
inline constexpr const char* kNotInStock = "Not in stock! The stock will refresh over time...";

// Resource r: 1 wood, 2 iron, 3 stone, 4 gems.
std::string BuyCaption(const Game& game, int resource);
std::string SellCaption(int resource);
std::string PriceLabel(const Game& game, int resource);

// The player's buttons, for the current lord. Neither shows anything when the lord is too poor
// or holds nothing to sell.
void BuyResource(Game& game, int resource);
void SellResource(Game& game, int resource);

// A travelling trader's fresh offer, drawn into the shared trade offer.
void RollTradeOffer(Game& game);

// Wood, iron, stone and gems the lord's building goal costs.
std::array<int32_t, 4> ResourceNeeds(const World& world, int lord);
// Sells the whole excess over the needs at the offer's prices; a careful trader (strategy 30)
// only at good prices.
void ComputerSellExcess(Game& game, int lord);
// Buys gems, wood, iron and stone up to the needs while the gold lasts; the offer's stocks do not
// limit a computer lord.
void ComputerBuyNeeds(Game& game, int lord);
// Whether the lord holds exactly what its building goal needs of all four.
bool HoldsExactNeeds(const World& world, int lord);
// A computer lord meets a travelling trader.
void ComputerMeetsTrader(Game& game, int lord);

}  // namespace varnholt
