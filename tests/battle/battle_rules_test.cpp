#include "battle/battle_rules.h"

#include <gtest/gtest.h>

#include "battle/battle_fixture.h"

namespace varnholt {
namespace {

using testing::ScriptedBattle;

struct StrikeCase {
    const char* name;
    int kind;          // the attacking kind
    int count;         // its battalions
    int attackerSide;  // 0 player (archers halved before the bonus), 1 computer (after)
    int bonus;
    int castleBonus;  // of the defender
    int defenderCommand;
    int defenderKind;       // the only kind the defender has
    int defenderHitPoints;  // hit points of that kind's battalion
    int bound;              // the draw the damage asks for
    int drawn;
    int left;  // of the defender's 20 battalions
};

class StrikeTest : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(StrikeTest, KillsWholeBattalionsByTheDamageSteps) {
    const StrikeCase& c = GetParam();
    ScriptedBattle b;
    World& w = b.world();
    w.unitStats[static_cast<std::size_t>(c.defenderKind)][kUnitHitPoints] = c.defenderHitPoints;
    BattleSide& attacker = c.attackerSide == 0 ? w.playerSide : w.enemySide;
    BattleSide& defender = c.attackerSide == 0 ? w.enemySide : w.playerSide;
    attacker.command = kAttackCommand;
    attacker.counts[static_cast<std::size_t>(c.kind)] = c.count;
    attacker.bonus = c.bonus;
    defender.command = c.defenderCommand;
    defender.counts[static_cast<std::size_t>(c.defenderKind)] = 20;
    defender.castleBonus = c.castleBonus;
    b.random->Queue(c.bound, c.drawn);
    const Fighter a{attacker, c.attackerSide == 0 ? w.playerCommands : w.computerCommands};
    const Fighter d{defender, c.attackerSide == 0 ? w.computerCommands : w.playerCommands};
    StrikeWithKind(b.game(), a, d, c.kind,
                   c.attackerSide == 0 ? ArcherHalving::BeforeBonus : ArcherHalving::AfterBonus);
    EXPECT_EQ(defender.counts[static_cast<std::size_t>(c.defenderKind)], c.left);
    EXPECT_TRUE(b.random->Done());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StrikeTest,
    ::testing::Values(
        // 7 soldiers draw Random(6): any damage of 1..6 kills exactly one soldier battalion.
        StrikeCase{"SevenSoldiersLowest", 1, 7, 0, 0, 0, 1, 1, 10, 6, 0, 19},
        StrikeCase{"SevenSoldiersHighest", 1, 7, 0, 0, 0, 1, 1, 10, 6, 5, 19},
        // 35 soldiers draw Random(30): 1 to 3 battalions fall.
        StrikeCase{"ThirtyFiveSoldiersLowest", 1, 35, 0, 0, 0, 1, 1, 10, 30, 0, 19},
        StrikeCase{"ThirtyFiveSoldiersMiddle", 1, 35, 0, 0, 0, 1, 1, 10, 30, 10, 18},
        StrikeCase{"ThirtyFiveSoldiersHighest", 1, 35, 0, 0, 0, 1, 1, 10, 30, 29, 17},
        // 14 damage less a 25 % castle bonus is 14 - 3 = 11 (the bonus rounds down): two battalions.
        StrikeCase{"CastleBonusRoundsDown", 1, 35, 0, 0, 25, 1, 1, 10, 30, 13, 18},
        // Archers against defending soldiers deal half: 20 becomes 10, one battalion.
        StrikeCase{"ArchersHalvedByDefendingSoldiers", 3, 21, 0, 0, 0, 3, 1, 10, 24, 19, 19},
        StrikeCase{"ArchersFullAgainstAttackingSoldiers", 3, 21, 0, 0, 0, 1, 1, 10, 24, 19, 18},
        // Catapults are not halved by the same defence.
        StrikeCase{"CatapultsFullAgainstDefendingSoldiers", 4, 7, 0, 0, 0, 3, 1, 10, 20, 19, 18},
        // Damage 3 with a 50 % bonus: the player's archers halve first (3 - 1 + 1 = 3), the computer's
        // after the bonus (3 + 1 - 2 = 2); battalions of 2 hit points tell the two apart.
        StrikeCase{"PlayerArchersHalveBeforeTheBonus", 3, 7, 0, 50, 0, 3, 1, 2, 8, 2, 18},
        StrikeCase{"ComputerArchersHalveAfterTheBonus", 3, 7, 1, 50, 0, 3, 1, 2, 8, 2, 19},
        // A bonus adds to the damage: 10 + 25 % = 12, two battalions.
        StrikeCase{"HeroBonus", 1, 35, 0, 25, 0, 1, 1, 10, 30, 9, 18}),
    [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

TEST(StrikeTest, DefendCommandHoldsTheRangedAndWeakensMeleeButNotKnights) {
    ScriptedBattle b;
    World& w = b.world();
    BattleSide& player = w.playerSide;
    player.army = 1;
    player.command = kDefendCommand;
    player.counts = {0, 14, 7, 20, 20, 7};
    w.armies[1][army::kOtherUnitType] = 8;  // elvish archers
    w.armies[1][army::kOtherUnitClass] = 3;
    BattleSide& enemy = w.enemySide;
    enemy.army = 2;
    enemy.command = kAttackCommand;
    enemy.counts = {0, 40, 0, 0, 0, 0};
    const Fighter a{player, w.playerCommands};
    const Fighter d{enemy, w.computerCommands};
    b.random->Queue(12, 11);  // soldiers: 12 less a quarter = 9, one battalion
    b.random->Queue(12, 11);  // knights: full 12, two battalions
    b.random->Queue(10, 9);   // elvish archers: 10 less a quarter = 8, one battalion
    StrikeWithAll(b.game(), a, d, ArcherHalving::BeforeBonus);
    EXPECT_EQ(enemy.counts[kSoldierKind], 36);
    EXPECT_TRUE(b.random->Done());  // archers and catapults drew nothing
}

TEST(StrikeTest, FlankingKnightsAreHitBySoldiersLastButByArchersFirst) {
    ScriptedBattle b;
    World& w = b.world();
    BattleSide& player = w.playerSide;
    player.army = 1;
    player.command = kFlankCommand;
    player.counts = {0, 0, 5, 0, 5, 0};
    BattleSide& enemy = w.enemySide;
    enemy.army = 2;
    enemy.command = kAttackCommand;
    const Fighter a{enemy, w.computerCommands};
    const Fighter d{player, w.playerCommands};
    enemy.counts = {0, 7, 0, 0, 0, 0};
    b.random->Queue(6, 0);
    StrikeWithKind(b.game(), a, d, kSoldierKind, ArcherHalving::AfterBonus);
    EXPECT_EQ(player.counts[kCatapultKind], 4);
    EXPECT_EQ(player.counts[kKnightKind], 5);

    enemy.counts = {0, 0, 0, 7, 0, 0};
    b.random->Queue(8, 0);
    StrikeWithKind(b.game(), a, d, kArcherKind, ArcherHalving::AfterBonus);
    EXPECT_EQ(player.counts[kKnightKind], 4);
    EXPECT_EQ(player.counts[kCatapultKind], 4);
}

struct ChoiceCase {
    const char* name;
    int enemyArmy;  // 0 neutral
    bool enemyOnOwnCastle;
    int enemyActionFlag;
    int playerKnightsCommand;  // the player's command: 1 leaves knights defending, 2 flanking
    std::array<int, 3> draws;  // Random(knights / 4), then two Random(melee / 4)
    int expected;
};

class EnemyChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(EnemyChoiceTest, ChoosesByTheDefendersArmy) {
    const ChoiceCase& c = GetParam();
    ScriptedBattle b;
    World& w = b.world();
    BattleSide& enemy = w.enemySide;
    BattleSide& player = w.playerSide;
    enemy.army = c.enemyArmy;
    if (c.enemyOnOwnCastle) w.armies[2][army::kX] = w.armies[2][army::kY] = 9;
    enemy.actionFlag = c.enemyActionFlag;
    enemy.counts = {0, 0, 2, 0, 0, 0};
    enemy.currentHitPoints = 16;
    player.army = 1;
    player.command = c.playerKnightsCommand;
    player.counts = {0, 8, 4, 20, 0, 0};  // melee 12, ranged 20: both draws favour the enemy's knights
    player.currentHitPoints = 232;
    b.random->Queue(1, c.draws[0]);
    b.random->Queue(3, c.draws[1]);
    b.random->Queue(3, c.draws[2]);
    EXPECT_EQ(ChooseCommand(b.game(), {enemy, w.computerCommands}, {player, w.playerCommands}), c.expected);
    EXPECT_EQ(enemy.command, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EnemyChoiceTest,
    ::testing::Values(
        // The player's knights defend under Attack: no flank, the enemy defends against the archers.
        ChoiceCase{"DefendsAgainstRangedWhenKnightsGuard", 2, false, 0, 1, {0, 0, 0}, kDefendCommand},
        // Under Flank the player's knights do not guard: the enemy flanks.
        ChoiceCase{"FlanksPastKnightsThatDoNotGuard", 2, false, 0, 2, {0, 0, 0}, kFlankCommand},
        // A weak lord's army with its retreat armed leaves the field ...
        ChoiceCase{"RetreatsWhenWeakAndArmed", 2, false, 1, 1, {0, 0, 0}, kRetreatCommand},
        // ... but never from its own castle, and a neutral army never retreats.
        ChoiceCase{"NeverRetreatsFromItsOwnCastle", 2, true, 1, 1, {0, 0, 0}, kDefendCommand},
        ChoiceCase{"NeutralArmyNeverRetreats", 0, false, 1, 1, {0, 0, 0}, kDefendCommand},
        ChoiceCase{"UnarmedRetreatStays", 2, false, 0, 2, {0, 0, 0}, kFlankCommand}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(EnemyChoiceTest, AttacksWhenTheDefenderHasFewRanged) {
    ScriptedBattle b;
    World& w = b.world();
    w.enemySide.army = 2;
    w.enemySide.counts = {0, 0, 2, 0, 0, 0};
    w.playerSide.army = 1;
    w.playerSide.command = kAttackCommand;
    w.playerSide.counts = {0, 20, 0, 1, 0, 0};  // melee 20, ranged 1
    b.random->Queue(0, 0);
    b.random->Queue(5, 0);
    b.random->Queue(5, 0);
    EXPECT_EQ(ChooseCommand(b.game(), {w.enemySide, w.computerCommands}, {w.playerSide, w.playerCommands}),
              kAttackCommand);
}

TEST(BattleSideTest, HeroBonusByLevel) {
    const std::array<std::pair<int, int>, 10> cases{
        {{0, 0}, {1, 5}, {2, 5}, {3, 10}, {4, 10}, {5, 15}, {7, 15}, {8, 25}, {9, 0}, {-1, 0}}};
    for (auto [level, bonus] : cases) EXPECT_EQ(HeroBonus(level), bonus) << "level " << level;
}

TEST(BattleSideTest, OtherTroopsCountOnlyWithAUnitType) {
    ScriptedBattle b;
    World& w = b.world();
    BattleSide side;
    side.army = 1;
    side.counts = {0, 0, 0, 0, 0, 3};
    EXPECT_TRUE(WipedOut(w, side));
    EXPECT_EQ(SideHitPoints(w, side), 0);
    w.armies[1][army::kOtherUnitType] = 9;  // dragons, 20 hit points
    EXPECT_FALSE(WipedOut(w, side));
    EXPECT_EQ(SideHitPoints(w, side), 60);
}

TEST(EnemyChoiceTest, RetreatsOnlyWhenTheDefenderHasAQuarterMoreHitPoints) {
    // 16 hit points and a quarter more are 20: a defender of 20 is faced, one of 21 is fled.
    for (auto [playerHitPoints, expected] : {std::pair{20, kDefendCommand}, std::pair{21, kRetreatCommand}}) {
        SCOPED_TRACE(playerHitPoints);
        ScriptedBattle b;
        World& w = b.world();
        w.enemySide.army = 2;
        w.enemySide.actionFlag = 1;
        w.enemySide.counts = {0, 0, 2, 0, 0, 0};
        w.enemySide.currentHitPoints = 16;
        w.playerSide.army = 1;
        w.playerSide.command = kAttackCommand;
        w.playerSide.counts = {0, 8, 4, 20, 0, 0};
        w.playerSide.currentHitPoints = playerHitPoints;
        b.random->Queue(1, 0);
        b.random->Queue(3, 0);
        b.random->Queue(3, 0);
        EXPECT_EQ(ChooseCommand(b.game(), {w.enemySide, w.computerCommands}, {w.playerSide, w.playerCommands}),
                  expected);
    }
}

TEST(EnemyChoiceTest, ACatapultCountsAsThreeArchersAgainstTheMelee) {
    // 8 soldiers make a quarter of 2: more than 2 ranged send the enemy's knights round the flank.
    struct Case {
        int archers;
        int catapults;
        int32_t expected;
    };
    for (const Case& c : {Case{2, 0, kAttackCommand}, Case{3, 0, kFlankCommand}, Case{0, 1, kFlankCommand}}) {
        SCOPED_TRACE(::testing::Message() << c.archers << " archers, " << c.catapults << " catapults");
        ScriptedBattle b;
        World& w = b.world();
        w.enemySide.army = 2;
        w.enemySide.counts = {0, 0, 2, 0, 0, 0};
        w.playerSide.army = 1;
        w.playerSide.command = kAttackCommand;
        w.playerSide.counts = {0, 8, 0, c.archers, c.catapults, 0};
        b.random->Queue(0, 0);
        b.random->Queue(2, 0);
        b.random->Queue(2, 0);
        EXPECT_EQ(ChooseCommand(b.game(), {w.enemySide, w.computerCommands}, {w.playerSide, w.playerCommands}),
                  c.expected);
    }
}

TEST(EnemyChoiceTest, RangedOtherTroopsWeighAsRangedNotAsMelee) {
    // 8 soldiers and 4 elvish archers: a melee quarter of 2 against 4 ranged.
    ScriptedBattle b;
    World& w = b.world();
    w.enemySide.army = 2;
    w.enemySide.counts = {0, 0, 2, 0, 0, 0};
    w.playerSide.army = 1;
    w.playerSide.command = kAttackCommand;
    w.playerSide.counts = {0, 8, 0, 0, 0, 4};
    w.armies[1][army::kOtherUnitType] = 8;
    w.armies[1][army::kOtherUnitClass] = 3;
    b.random->Queue(0, 0);
    b.random->Queue(2, 1);
    b.random->Queue(2, 1);
    EXPECT_EQ(ChooseCommand(b.game(), {w.enemySide, w.computerCommands}, {w.playerSide, w.playerCommands}),
              kFlankCommand);
    EXPECT_TRUE(b.random->Done());
}

}  // namespace
}  // namespace varnholt
