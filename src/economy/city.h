#pragma once
// The city screen's rules: what it shows for the city under the current lord's army and what its
// buttons do.

#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kNeedGuildhouse = "You first need to build an adventurer guildhouse at your castle!";

struct CityStatus {
    bool present = false;  // false: no city under the army, the screen closes
    std::string title;
    std::string taxCaption;
    bool attack = false;
    bool collectTaxes = false;
    bool trade = false;
    bool buyItems = false;
    bool leave = true;
    int32_t soldiers = 0;
    int32_t archers = 0;
};

// The site under the current lord's army, or 0.
int CityHere(const World& world);
CityStatus CityStatusHere(const World& world);

// The buttons; each plays the click first. Attack and Leave close the city screen.
void AttackCity(Game& game);
void CollectTaxes(Game& game);
void TradeInCity(Game& game);
void BuyHeroItems(Game& game);
void LeaveCity(Game& game);

}  // namespace varnholt
