#pragma once
// The adventurer guild of a city: three hero items on offer for honor.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kGuildOffers = 3;
inline constexpr const char* kNotEnoughHonor = "You do not have enough honor!";
inline constexpr const char* kGuildThanks = "The adventurer guild is proud to have been able to help you.";

// The item on offer 1..3 of the open guild; 0 when the place is empty.
int GuildItem(const Game& game, int offer);
// "Buy (" honor price " honor)".
std::string GuildBuyCaption(const Game& game, int offer);
// A click on an offer's picture.
void ShowGuildItem(Game& game, int offer);
// A buy button: the honor price is paid and the current lord's hero finds the item.
void BuyGuildItem(Game& game, int offer);

}  // namespace varnholt
