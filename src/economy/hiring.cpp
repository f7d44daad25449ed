/*
 * Sells troops to the current lord, one battalion per call. The troop table links each type to the
 * building that unlocks it and to the army property that counts it, so pricing, availability and
 * hiring share one lookup. Hiring checks the building first and the gold second, and changes
 * nothing until both pass.
 */
#include "economy/hiring.h"

#include <array>

#include "context/dialogs.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/map_display.h"
#include "economy/buildings.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kRingScenario = 10;

// Rows follow the type numbers 1 to 4. The first number in a row is the unlocking building: 1
// Barracks, 6 Stables, 4 Bowmaker, 8 Workshop. These must follow any reordering of the building
// table.
const std::array<TroopType, kTroopTypes> kTroops{{
    {"Soldier", "Melee", 1, 400, army::kSoldiers,
     "The purpose of soldiers is to be the first line of defense and take damage.", "m1_soldier.jpg", "m1_soldierg.jpg",
     "You need to build \"barracks\" to hire soldiers!"},
    {"Knight", "Fast Melee", 6, 1000, army::kKnights,
     "Knights can flank enemy soldiers and attack their range units directly. Very useful...", "m1_knight.jpg",
     "m1_knightg.jpg", "You need to build \"stables\" to hire knights!"},
    {"Archer", "Range", 4, 800, army::kArchers,
     "Archers are able to attack any unit on the battlefield from the relative security of the rear lines.",
     "m1_archer_sm2.jpg", "m1_archer_sm2_g.jpg", "You need to build a \"bowmaker\" house to hire archers!"},
    {"Catapult", "Long Range", 8, 6000, army::kCatapults,
     "Catapults are required to attack castles with walls and can hit any unit on the battlefield.",
     "m1_catapult_sm2.jpg", "m1_catapult_sm2_g.jpg", "You need to build a \"workshop\" to build catapults!"},
}};

// The soldier lesson of the tutorial: more soldiers are asked for until the army holds six.
void SoldierLesson(Game& game, int l) { NotifyTutorial(game, TutorialEvent::SoldierHired, l); }

}  // namespace

const TroopType* TroopTypeOf(int type) {
    if (type < 1 || type > kTroopTypes) return nullptr;
    return &kTroops[static_cast<std::size_t>(type - 1)];
}

int32_t TroopPrice(const Game& game, int l, int type) {
    const TroopType* t = TroopTypeOf(type);
    if (!t) return 0;
    const bool ring =
        game.world.scenarioSettings[2] == kRingScenario && game.world.lords.get(l, lord::kThemeCounter) >= 1;
    // Dividing first is exact because the table's prices are multiples of 4: 400 becomes 300 and
    // 6000 becomes 4500. A price such as 402 would lose its remainder and also give 300.
    return ring ? (t->price / 4) * 3 : t->price;
}

std::string TroopPriceLabel(const Game& game, int l, int type) {
    const TroopType* t = TroopTypeOf(type);
    if (!t) return "";
    return std::string("(") + t->role + " / " + std::to_string(TroopPrice(game, l, type)) + " gold)";
}

bool TroopAvailable(const World& world, int l, int type) {
    const TroopType* t = TroopTypeOf(type);
    return t && IsBuilt(world, l, t->building);
}

void HireTroop(Game& game, int type) {
    World& w = game.world;
    const int l = w.currentLord;
    const TroopType* t = TroopTypeOf(type);
    PlayClick(game);
    if (!t || !World::IsLord(l)) return;
    const int32_t price = TroopPrice(game, l, type);
    // Tested before the gold, so a lord lacking both is told about the building.
    if (!TroopAvailable(w, l, type)) return ShowNotice(game, t->missingBuilding);
    if (w.lords[l][lord::kGold] < price) return ShowNotice(game, kNotEnoughMoney);
    w.lords[l][lord::kGold] -= price;
    w.armies[l][t->armyCount] += 1;
    UpdateStatusPanel(game);
    // Sent after the count has gone up, so the tutorial can see the new battalion in the army.
    if (type == 1) SoldierLesson(game, l);
}

}  // namespace varnholt
