// Which enemy battalion each troop kind strikes under each order. The defender holds one battalion
// of every regular kind and one of other troops of a chosen class; the attacker strikes again and
// again, and the kinds that fall, in order, are its target list as the defender's knights' order
// and the other troops' class filter it.

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fixture.h"
#include "battle/battle_rules.h"

namespace varnholt {
namespace {

using testing::SeededBattle;

struct TargetCase {
    const char* name;
    int kind;             // the attacking kind
    int attackerClass;    // the class of the attacker's other troops (kind 5 only)
    int order;            // the order the attacker's table gives every column
    int knightsOrder;     // the order the defender's table gives its knights
    int defenderClass;    // the class of the defender's other troops
    const char* targets;  // the kinds that fall, in order: S K A C O
};

constexpr char kKindLetters[] = " SKACO";

// Strikes with one kind until it finds no target; each strike takes exactly one battalion.
std::string TargetsInOrder(const TargetCase& c) {
    SeededBattle b;
    World& w = b.world();
    CommandTable attackerTable;
    CommandTable defenderTable;
    for (int column = 1; column <= 3; ++column) {
        attackerTable[kAttackCommand][column] = c.order;
        defenderTable[kAttackCommand][column] = column == kFastMeleeColumn ? c.knightsOrder : kAttackOrder;
    }
    BattleSide attacker;
    attacker.army = 1;
    attacker.command = kAttackCommand;
    attacker.counts[static_cast<std::size_t>(c.kind)] = 7;
    w.armies[1][army::kOtherUnitType] = 6;
    w.armies[1][army::kOtherUnitClass] = c.attackerClass;
    BattleSide defender;
    defender.army = 2;
    defender.command = kAttackCommand;
    defender.counts = {0, 1, 1, 1, 1, 1};
    w.armies[2][army::kOtherUnitType] = 7;
    w.armies[2][army::kOtherUnitClass] = c.defenderClass;

    std::string fallen;
    for (int strike = 0; strike < kTroopKinds; ++strike) {
        const auto before = defender.counts;
        StrikeWithKind(b.game(), {attacker, attackerTable}, {defender, defenderTable}, c.kind,
                       ArcherHalving::AfterBonus);
        int hit = 0;
        for (int kind = 1; kind <= kTroopKinds; ++kind)
            if (defender.counts[static_cast<std::size_t>(kind)] != before[static_cast<std::size_t>(kind)]) {
                EXPECT_EQ(hit, 0) << "one strike hit two kinds";
                hit = kind;
            }
        if (hit == 0) break;
        fallen += kKindLetters[hit];
    }
    return fallen;
}

class TargetChoiceTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetChoiceTest, StrikesTheKindsInTheListsOrder) { EXPECT_EQ(TargetsInOrder(GetParam()), GetParam().targets); }

constexpr int kA = kAttackOrder;
constexpr int kF = kFlankOrder;
constexpr int kD = kDefendOrder;

INSTANTIATE_TEST_SUITE_P(EveryKindAndOrder, TargetChoiceTest,
                         ::testing::Values(
                             // Soldiers and knights at the front: soldiers first, then knights with their kind of other
                             // troops when the knights defend (else last), then archers, catapults.
                             TargetCase{"SoldiersAttackMeleeOthersAfterSoldiers", kSoldierKind, 0, kA, kD, 1, "SOKAC"},
                             TargetCase{"SoldiersDefendDefendingKnightsEarly", kSoldierKind, 0, kD, kD, 2, "SKOAC"},
                             TargetCase{"SoldiersDefendSiegeOthersAfterCatapults", kSoldierKind, 0, kD, kD, 4, "SKACO"},
                             TargetCase{"SoldiersNeverFlank", kSoldierKind, 0, kF, kD, 1, ""},
                             TargetCase{"KnightsAttackAttackingKnightsLast", kKnightKind, 0, kA, kA, 2, "SACKO"},
                             TargetCase{"KnightsDefendRangedOthersAfterArchers", kKnightKind, 0, kD, kF, 3, "SAOCK"},
                             // Flanking knights pass the soldiers: defending knights first, then the ranged troops.
                             TargetCase{"KnightsFlankDefendingKnightsFirst", kKnightKind, 0, kF, kD, 3, "KAOCS"},
                             TargetCase{"KnightsFlankSiegeOthersAfterCatapults", kKnightKind, 0, kF, kA, 4, "ACOKS"},
                             TargetCase{"KnightsFlankKnightsBeforeSoldiers", kKnightKind, 0, kF, kA, 2, "ACKOS"},
                             TargetCase{"KnightsFlankMeleeOthersLast", kKnightKind, 0, kF, kD, 1, "KACSO"},
                             // Archers and catapults shoot only under Attack: flanking knights first, then the ranged.
                             TargetCase{"ArchersAttackFlankingKnightsFirst", kArcherKind, 0, kA, kF, 2, "KOASC"},
                             TargetCase{"ArchersAttackRangedOthersAfterArchers", kArcherKind, 0, kA, kD, 3, "AOSKC"},
                             TargetCase{"ArchersHoldUnderFlank", kArcherKind, 0, kF, kF, 2, ""},
                             TargetCase{"ArchersHoldUnderDefend", kArcherKind, 0, kD, kF, 2, ""},
                             TargetCase{"CatapultsAttackMeleeOthersAfterKnights", kCatapultKind, 0, kA, kA, 1, "ASKOC"},
                             TargetCase{"CatapultsAttackSiegeOthersLast", kCatapultKind, 0, kA, kD, 4, "ASKCO"},
                             TargetCase{"CatapultsAttackFlankingKnightsButLateMeleeOthers", kCatapultKind, 0, kA, kF, 1,
                                        "KASOC"},
                             TargetCase{"CatapultsHoldUnderFlank", kCatapultKind, 0, kF, kF, 1, ""},
                             TargetCase{"CatapultsHoldUnderDefend", kCatapultKind, 0, kD, kF, 1, ""},
                             // Other troops take the order of their class's column and choose like knights, even
                             // ranged ones; a class without a column gets no order and never strikes.
                             TargetCase{"MeleeOthersAttack", kOtherKind, 1, kA, kF, 4, "SACOK"},
                             TargetCase{"MeleeOthersDefend", kOtherKind, 1, kD, kD, 4, "SKACO"},
                             TargetCase{"FastOthersFlank", kOtherKind, 2, kF, kD, 3, "KAOCS"},
                             TargetCase{"RangedOthersAttackAtTheFront", kOtherKind, 3, kA, kF, 3, "SAOCK"},
                             TargetCase{"RangedOthersFlank", kOtherKind, 3, kF, kA, 2, "ACKOS"},
                             TargetCase{"OthersWithoutAColumnHold", kOtherKind, 4, kA, kD, 1, ""}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnholt
