#pragma once
// The rules every army battle shares, shown or not: the sides, their bonuses and hit points, the
// battle command tables, the target lists, one strike and the computer's choice of command.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

// Troop kinds inside a battle.
inline constexpr int kSoldierKind = 1;
inline constexpr int kKnightKind = 2;
inline constexpr int kArcherKind = 3;
inline constexpr int kCatapultKind = 4;
inline constexpr int kOtherKind = 5;
inline constexpr int kTroopKinds = 5;

// Commands of the battle command tables, and the enemy's retreat.
inline constexpr int kAttackCommand = 1;
inline constexpr int kFlankCommand = 2;
inline constexpr int kDefendCommand = 3;
inline constexpr int kRetreatCommand = 5;

// Orders, and the command columns they are given for.
inline constexpr int kAttackOrder = 1;
inline constexpr int kFlankOrder = 2;
inline constexpr int kDefendOrder = 3;
inline constexpr int kMeleeColumn = 1;
inline constexpr int kFastMeleeColumn = 2;
inline constexpr int kRangeColumn = 3;

inline constexpr int kCastleBonus = 25;
inline constexpr int kTalismanBonus = 25;
inline constexpr int kHeroicActionChance = 200;  // Random(1000) <= 200

using CommandTable = RecordTable<kCommandRecords>;

// A side in a fight together with the command table its orders come from.
struct Fighter {
    BattleSide& side;
    const CommandTable& table;
};

// The battle bonus of a hero level: 5, 10, 15 or 25 percent.
int32_t HeroBonus(int32_t heroLevel);
// 25 while the army stands on its lord's castle field.
int32_t CastleBonusOf(const World& world, int army);
bool OnOwnCastle(const World& world, int army);

// The army's other troops take part only with a unit type; otherwise the side has none.
int32_t OtherTroops(const World& world, const BattleSide& side);
int32_t OtherUnitClass(const World& world, const BattleSide& side);
// The sum of the battalions' hit points.
int32_t SideHitPoints(const World& world, const BattleSide& side);
bool WipedOut(const World& world, const BattleSide& side);

// Fills a side from its army record: counts, bonus by hero level, castle bonus; action flag cleared.
void FillSide(const World& world, BattleSide& side, int army);
// The side's five counts back into its army record.
void WriteBackSide(World& world, const BattleSide& side);
void SendArmyHome(World& world, int army);

// The order a table gives a column under a command; 0 outside commands and columns 1..3.
int32_t OrderOf(const CommandTable& table, int32_t command, int column);

// Which order applies to the archers' halving: before the bonus (the player's archers in a shown
// battle) or after it (every computer army).
enum class ArcherHalving { BeforeBonus, AfterBonus };

// One troop kind of `attacker` strikes `defender`.
void StrikeWithKind(Game& game, Fighter attacker, Fighter defender, int kind, ArcherHalving halving);
// All five kinds in order, each seeing the counts the previous ones left.
void StrikeWithAll(Game& game, Fighter attacker, Fighter defender, ArcherHalving halving);
// The computer's choice of command against `defender` (1, 2, 3 or 5 = retreat); stored as the
// attacker's command.
int32_t ChooseCommand(Game& game, Fighter attacker, Fighter defender);
// The 201-in-1000 chance that arms a side's action flag.
void MaybeArmActionFlag(Game& game, BattleSide& side);

}  // namespace varnholt
