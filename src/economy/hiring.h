#pragma once
// Hiring troops: one battalion per click, paid in gold, each type unlocked by a castle building.

#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kTroopTypes = 4;  // 1 soldier, 2 knight, 3 archer, 4 catapult
inline constexpr const char* kHireHeading = "Hire new troops:";
inline constexpr const char* kNotEnoughMoney = "You do not have enough money!";
inline constexpr const char* kSoldierLesson = "Good! Again please (you need 6 soldier batallions).";

struct TroopType {
    const char* name;
    const char* role;
    int building;   // the building number that unlocks it
    int32_t price;  // full price in gold
    int armyCount;  // army property of its battalions
    const char* description;
    const char* picture;
    const char* greyPicture;
    const char* missingBuilding;  // the refusal without the building
};

// Type 1..4; nullptr for any other number.
const TroopType* TroopTypeOf(int type);
// The price the lord pays: a quarter off with the ring of scenario 10.
int32_t TroopPrice(const Game& game, int lord, int type);
// "(Melee / 400 gold)".
std::string TroopPriceLabel(const Game& game, int lord, int type);
bool TroopAvailable(const World& world, int lord, int type);
// The buy button of a row, for the current lord.
void HireTroop(Game& game, int type);

}  // namespace varnholt
