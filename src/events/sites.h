#pragma once
// The map sites: cities, event places and theme sites. Their per-turn update, the dispatcher that
// runs when an army arrives on a site's field, the cities' visits and conquest, and the mechanics
// the theme rules share.

#include <array>
#include <cstdint>
#include <string>

#include "context/game.h"
#include "world/lookups.h"

namespace varnholt {

inline constexpr const char* kConqueredPicture = "m1_village1.jpg";
inline constexpr const char* kConqueredTitle = "Conquered";
inline constexpr const char* kConqueredText =
    "With their defenders slain the chieftain of the settlement bows his knee before you and hands over the city "
    "keys to you.";
inline constexpr const char* kAcceptSurrender = "Accept surrender (+2 honor)";
inline constexpr const char* kPillageTown = "Pillage && burn town (-10 honor)";
inline constexpr const char* kNotEnoughHonorToPillage = "You do not have enough honor for this evil action.";

// The game-turn update of every site: timers, garrisons, taxes, markets and the items on sale.
void UpdateSites(Game& game);
// The site on the field the current lord's army has just entered.
void EnterSiteField(Game& game);

// After the current lord's army beat the neutral defender of a site: a city's conquest choice, or
// the theme's victory at a theme site.
void CityConquered(Game& game, int site);
void ThemeBattleWon(Game& game, int site);
// Either of the two, by the site's kind (the battle's hook when the player's army won at a site).
void SiteBattleWon(Game& game, int site);

// A computer lord's army has entered city `site`: taxes, trade, and attack or step back.
void ComputerCityVisit(Game& game, int site);
// The human lord's army has entered city `site`: the city screen for each ownership that holds.
void HumanCityVisit(Game& game, int site);

// Mechanics the event places and theme rules share.

// Adds `count` special units of `type` and `unitClass` to an army (other troops).
void AddOtherTroops(World& world, int army, int32_t count, int32_t type, int32_t unitClass);

// A duel of the hero against monster 0: the hero lord becomes the current lord with full health,
// monster 0 takes the opponent's name, picture and properties 1..8, and the dungeon screen runs the
// single fight. Won when the opponent has no health left afterwards.
struct DuelOpponent {
    std::string name;
    std::string picture;
    std::array<int32_t, 8> properties{};  // monster properties 1..8
};
void RunSiteDuel(Game& game, const DuelOpponent& rival);
bool SiteDuelWon(const World& world);

// The current lord's army fights the neutral lord at a site: army 0 holds the other troops given,
// the battle picture kind is recorded (2 orcs, 3 undead).
void StartSiteBattle(Game& game, int site, int32_t picture, int32_t otherTroops, int32_t type, int32_t unitClass);

}  // namespace varnholt
