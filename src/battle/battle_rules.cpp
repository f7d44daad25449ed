/*
 * Works out army battles on two side records. FillSide copies an army's counts and bonuses into a
 * side and must come before any strike, which reads them. A strike goes from the side's command
 * through its command table to an order, from the order to a target list, and from the first
 * fitting entry to a damage roll. Losses are taken from the defender's counts in place, and
 * WriteBackSide returns the counts to the army record.
 */
#include "battle/battle_rules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Pins a 64-bit result to the 32-bit range, where a plain cast could turn a huge attack times
// count into a negative number.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kInt32Max));
}

int32_t OtherUnitType(const World& world, const BattleSide& side) {
    return world.armies.get(side.army, army::kOtherUnitType);
}

// The unit type of a troop kind on a side: types 1..4 for the regular kinds, the army's own for
// the other troops.
int32_t UnitTypeOf(const World& world, const BattleSide& side, int kind) {
    return kind == kOtherKind ? OtherUnitType(world, side) : kind;
}

// The command column a kind takes its order from.
int ColumnOf(const World& world, const BattleSide& side, int kind) {
    // For the other troops the army's unit class itself serves as the column number. A class
    // outside 1 to 3 is no column, so OrderOf answers 0 for it and those troops find no target.
    switch (kind) {
    case kSoldierKind: return kMeleeColumn;
    case kKnightKind: return kFastMeleeColumn;
    case kArcherKind:
    case kCatapultKind: return kRangeColumn;
    default: return OtherUnitClass(world, side);
    }
}

// What an entry asks for besides troops being present: nothing more, or that the defender's fast
// melee column currently holds the defend or the flank order.
enum class Need { Always, DefendingKnights, FlankingKnights };

// An entry of a target list: a regular kind, or the other troops of one class.
struct TargetEntry {
    int kind;
    int otherClass;
    Need need;
};

// Order is priority. Knights stand in the list twice: early while they defend and so screen the
// archers, and again near the end as a fallback under any other order.
constexpr std::array<TargetEntry, 10> kFrontList{{
    {kSoldierKind, 0, Need::Always},
    {kOtherKind, 1, Need::Always},
    {kKnightKind, 0, Need::DefendingKnights},
    {kOtherKind, 2, Need::DefendingKnights},
    {kArcherKind, 0, Need::Always},
    {kOtherKind, 3, Need::Always},
    {kCatapultKind, 0, Need::Always},
    {kOtherKind, 4, Need::Always},
    {kKnightKind, 0, Need::Always},
    {kOtherKind, 2, Need::Always},
}};

constexpr std::array<TargetEntry, 9> kFlankList{{
    {kKnightKind, 0, Need::DefendingKnights},
    {kArcherKind, 0, Need::Always},
    {kOtherKind, 3, Need::Always},
    {kCatapultKind, 0, Need::Always},
    {kOtherKind, 4, Need::Always},
    {kKnightKind, 0, Need::Always},
    {kOtherKind, 2, Need::Always},
    {kSoldierKind, 0, Need::Always},
    {kOtherKind, 1, Need::Always},
}};

constexpr std::array<TargetEntry, 9> kRangeList{{
    {kKnightKind, 0, Need::FlankingKnights},
    {kOtherKind, 2, Need::FlankingKnights},
    {kArcherKind, 0, Need::Always},
    {kOtherKind, 3, Need::Always},
    {kSoldierKind, 0, Need::Always},
    {kKnightKind, 0, Need::Always},
    {kOtherKind, 1, Need::Always},
    {kCatapultKind, 0, Need::Always},
    {kOtherKind, 4, Need::Always},
}};

// Both the order and the counts are the defender's. Under a command without orders, such as
// retreat, the knights' order is 0, so only the Always entries can match.
bool Holds(const World& world, const Fighter& defender, const TargetEntry& entry) {
    const int32_t knightsOrder = OrderOf(defender.table, defender.side.command, kFastMeleeColumn);
    if (entry.need == Need::DefendingKnights && knightsOrder != kDefendOrder) return false;
    if (entry.need == Need::FlankingKnights && knightsOrder != kFlankOrder) return false;
    if (entry.kind != kOtherKind) return defender.side.counts[static_cast<std::size_t>(entry.kind)] > 0;
    return OtherTroops(world, defender.side) > 0 && OtherUnitClass(world, defender.side) == entry.otherClass;
}

// The list a kind chooses its target from under its order; empty when the order gives none.
std::span<const TargetEntry> TargetListOf(int kind, int32_t order) {
    const bool frontOrder = order == kAttackOrder || order == kDefendOrder;
    switch (kind) {
    // Soldiers have no list for the flank order, so they sit out a command that gives it to them.
    // The spans point into the constant arrays above and stay valid after the return.
    case kSoldierKind:
        if (frontOrder) return kFrontList;
        break;
    case kArcherKind:
    case kCatapultKind: return kRangeList;
    default:  // knights and other troops
        if (frontOrder) return kFrontList;
        if (order == kFlankOrder) return kFlankList;
        break;
    }
    return {};
}

// The first entry that holds wins. Under an attack order against 10 archers and 5 attacking
// knights, the soldier entry and the conditional knight entry fail, so the archers are hit. 0
// means no target.
int ChooseTarget(const World& world, const Fighter& defender, int kind, int32_t order) {
    for (const TargetEntry& entry : TargetListOf(kind, order))
        if (Holds(world, defender, entry)) return entry.kind;
    return 0;
}

bool MeleeOrRange(int column) { return column == kMeleeColumn || column == kRangeColumn; }

}  // namespace

int32_t HeroBonus(int32_t heroLevel) {
    switch (heroLevel) {
    case 1:
    case 2: return 5;
    case 3:
    case 4: return 10;
    case 5:
    case 6:
    case 7: return 15;
    case 8: return 25;
    default: return 0;
    }
}

// An army and its lord share one number, which indexes both tables.
bool OnOwnCastle(const World& world, int army) {
    return world.armies.get(army, army::kX) == world.lords.get(army, lord::kCastleX) &&
           world.armies.get(army, army::kY) == world.lords.get(army, lord::kCastleY);
}

int32_t CastleBonusOf(const World& world, int army) { return OnOwnCastle(world, army) ? kCastleBonus : 0; }

int32_t OtherTroops(const World& world, const BattleSide& side) {
    const int32_t count = side.counts[kOtherKind];
    return count > 0 && OtherUnitType(world, side) > 0 ? count : 0;
}

int32_t OtherUnitClass(const World& world, const BattleSide& side) {
    return world.armies.get(side.army, army::kOtherUnitClass);
}

int32_t SideHitPoints(const World& world, const BattleSide& side) {
    int64_t sum = 0;
    for (int kind = kSoldierKind; kind <= kCatapultKind; ++kind)
        sum += int64_t{side.counts[static_cast<std::size_t>(kind)]} * world.unitStat(kind, kUnitHitPoints);
    sum += int64_t{OtherTroops(world, side)} * world.unitStat(OtherUnitType(world, side), kUnitHitPoints);
    return Clamp32(sum);
}

// Other troops without a unit type do not keep a side alive: a side of 30 such troops and nothing
// else is wiped out.
bool WipedOut(const World& world, const BattleSide& side) {
    for (int kind = kSoldierKind; kind <= kCatapultKind; ++kind)
        if (side.counts[static_cast<std::size_t>(kind)] != 0) return false;
    return OtherTroops(world, side) == 0;
}

void FillSide(const World& world, BattleSide& side, int army) {
    side.army = army;
    side.actionFlag = 0;
    // The five counts lie next to each other in the army record, so kind 1 reads kSoldiers and
    // kind 5 reads kSoldiers + 4. The command and the hit points are not set here.
    for (int kind = 1; kind <= kTroopKinds; ++kind)
        side.counts[static_cast<std::size_t>(kind)] = world.armies.get(army, army::kSoldiers + kind - 1);
    side.bonus = HeroBonus(world.lords.get(army, lord::kHeroLevel));
    side.castleBonus = CastleBonusOf(world, army);
}

void WriteBackSide(World& world, const BattleSide& side) {
    for (int kind = 1; kind <= kTroopKinds; ++kind)
        world.armies.set(side.army, army::kSoldiers + kind - 1, side.counts[static_cast<std::size_t>(kind)]);
}

void SendArmyHome(World& world, int army) {
    world.armies.set(army, army::kX, world.lords.get(army, lord::kCastleX));
    world.armies.set(army, army::kY, world.lords.get(army, lord::kCastleY));
}

int32_t OrderOf(const CommandTable& table, int32_t command, int column) {
    // The check comes before the table is indexed. The retreat command, 5, ends here with order 0.
    if (command < 1 || command > 3 || column < 1 || column > 3) return 0;
    return table[command][column];
}

// Fighter is passed by value but holds references, so the losses reach the caller's side. With
// order 0, as in a retreat, each kind returns before it does damage.
void StrikeWithKind(Game& game, Fighter attacker, Fighter defender, int kind, ArcherHalving halving) {
    const World& world = game.world;
    BattleSide& a = attacker.side;
    BattleSide& d = defender.side;
    const int64_t count = a.counts[static_cast<std::size_t>(kind)];
    if (count <= 0) return;
    // The range list is handed out whatever the order is, so this test is what keeps archers and
    // catapults from shooting under any order but attack.
    if ((kind == kArcherKind || kind == kCatapultKind) &&
        OrderOf(attacker.table, a.command, kRangeColumn) != kAttackOrder)
        return;
    if (kind == kOtherKind && OtherUnitType(world, a) <= 0) return;
    const int column = ColumnOf(world, a, kind);
    const int32_t order = OrderOf(attacker.table, a.command, column);
    const int target = ChooseTarget(world, defender, kind, order);
    if (target == 0) return;

    const int64_t attack = world.unitStat(UnitTypeOf(world, a, kind), kUnitAttack);
    // With attack 14 and 50 troops the roll is Random(100); a roll of 79 gives 80 damage.
    int64_t damage = game.Random(Clamp32(attack * count / 7)) + 1;
    // A defending striker loses a quarter, rounded down: 80 becomes 60. Fast melee is exempt.
    if (order == kDefendOrder && MeleeOrRange(column)) damage -= damage / 4;
    const int targetColumn = ColumnOf(world, d, target);
    // Archers do half damage to a target whose own column defends; a target in the fast melee
    // column gets no such cover.
    const bool halved = kind == kArcherKind && MeleeOrRange(targetColumn) &&
                        OrderOf(defender.table, d.command, targetColumn) == kDefendOrder;
    // The place of the halving matters through rounding. Damage 10 with a 10 percent bonus gives 5
    // when halved first, as the bonus on 5 rounds to 0, but 11 and then 6 when halved last.
    if (halved && halving == ArcherHalving::BeforeBonus) damage -= damage * 50 / 100;
    if (a.bonus > 0) damage += a.bonus * damage / 100;
    if (halved && halving == ArcherHalving::AfterBonus) damage -= damage * 50 / 100;
    if (d.castleBonus > 0) damage -= d.castleBonus * damage / 100;

    // A battalion whose unit type has no hit points still falls one at a time.
    const int64_t hitPoints = std::max<int64_t>(world.unitStat(UnitTypeOf(world, d, target), kUnitHitPoints), 1);
    int32_t& left = d.counts[static_cast<std::size_t>(target)];
    const int64_t before = left;
    // The division rounds the survivors down, so a partly hurt unit falls: 20 units of 30 hit
    // points taking 100 damage keep 500 / 30 = 16.
    int64_t after = (before * hitPoints - damage) / hitPoints;
    if (after == before) after = before - 1;
    // Damage beyond the battalion's total makes the result negative, and the floor of 0 keeps
    // counts valid. The next kind to strike already sees the new count.
    left = Clamp32(std::max<int64_t>(after, 0));
}

void StrikeWithAll(Game& game, Fighter attacker, Fighter defender, ArcherHalving halving) {
    for (int kind = 1; kind <= kTroopKinds; ++kind) StrikeWithKind(game, attacker, defender, kind, halving);
}

// Starts from attack and lets later tests override it, retreat last. It reads the current hit
// points of both sides, which must be up to date before the call.
int32_t ChooseCommand(Game& game, Fighter attacker, Fighter defender) {
    const World& world = game.world;
    BattleSide& a = attacker.side;
    const BattleSide& d = defender.side;
    const int64_t knights = d.counts[kKnightKind];
    const int64_t other = OtherTroops(world, d);
    const int32_t otherClass = OtherUnitClass(world, d);
    // A catapult weighs as much as three archers: 20 archers and 5 catapults make 35.
    const int64_t ranged = d.counts[kArcherKind] + 3 * int64_t{d.counts[kCatapultKind]} + (otherClass == 3 ? other : 0);
    const int64_t melee = d.counts[kSoldierKind] + knights + (otherClass < 3 ? other : 0);
    const bool knightsDefending = OrderOf(defender.table, d.command, kFastMeleeColumn) == kDefendOrder;
    const int32_t quarter = Clamp32(melee / 4);

    bool flag = false;
    if (knights == 0 && other <= 0 && otherClass != 2) flag = true;
    if (!knightsDefending) flag = true;
    if (game.Random(Clamp32(knights / 4)) + knights < a.counts[kKnightKind]) flag = true;

    int32_t command = kAttackCommand;
    const bool haveKnights = a.counts[kKnightKind] > 0;
    // The enemy's ranged strength must beat a quarter of its melee strength plus a roll up to
    // about as much again. With 50 melee troops the quarter is 12, and a roll of 5 gives 17 < 35.
    // The roll stands first in both conditions, so it is drawn even when the side has no knights.
    if (game.Random(quarter) + int64_t{quarter} < ranged && haveKnights && (knights == 0 || !knightsDefending) && flag)
        command = kFlankCommand;
    if (game.Random(quarter) + int64_t{quarter} < ranged && haveKnights && command != kFlankCommand)
        command = kDefendCommand;
    const int64_t own = a.currentHitPoints;
    // Retreat needs an enemy more than a quarter stronger: 400 hit points give way to 501 but not
    // to 500. A side with its action flag clear, on its own castle or without a lord (army 0)
    // fights on.
    if (own + own / 4 < d.currentHitPoints && a.actionFlag != 0 && !OnOwnCastle(world, a.army) && a.army > 0)
        command = kRetreatCommand;
    a.command = command;
    return command;
}

void MaybeArmActionFlag(Game& game, BattleSide& side) {
    // The number is drawn even when the flag is already set, so each call uses up one random
    // number.
    if (game.Random(1000) <= kHeroicActionChance && side.actionFlag == 0) side.actionFlag = 1;
}

}  // namespace varnholt
