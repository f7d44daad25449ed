/*
 * Checks what a step onto a field leads to: taking land, a refusal, a fall back, a siege, a
 * conquest or a battle. Fixture sets up two lords as neighbours, and a table of cases varies that
 * position; each case goes through EnterField for a human mover and, unless it ends in a battle,
 * for a computer one. Further tests follow what comes after the step: the timer that ends the
 * moves, the hand-over of the turn around a battle or a finished game, and what a human holder is
 * told. The last test covers MoveArmy, which steps only with moves left.
 */
#include "events/field_entry.h"
#include "battle/battle_end.h"
#include "context/dialogs.h"
#include "economy/city.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>
#include <functional>

namespace varnholt {
namespace {

using testing::TestGame;

// Lord 1 moves: castle (2, 2), range 5, army of 4 soldiers at (4, 4) having come from (4, 3).
// Lord 2 holds: castle (5, 4), army of 3 soldiers at home. Every field is land nobody owns.
void Fixture(World& w, int moverController) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    for (int l : {1, 2}) {
        w.lords[l][lord::kInPlay] = 1;
        w.armies[l][army::kInPlay] = 1;
        // Range 5 just reaches the fields fought over: from the castle at (2, 2) it is 3 + 2 = 5
        // steps to (5, 4) and 2 + 3 = 5 to (4, 5). With range 4 the step to (4, 5) is refused.
        w.lords[l][lord::kCastleRange] = 5;
        w.lords[l][lord::kController] = l == 1 ? moverController : lord::kComputer;
    }
    w.factionNames[2] = "House of Dawson";
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kX] = 4;
    w.armies[1][army::kY] = 4;
    // A refused attack sends the army back to this field, which is why the fall back cases end on
    // (4, 3).
    w.armies[1][army::kPreviousX] = 4;
    w.armies[1][army::kPreviousY] = 3;
    w.armies[1][army::kSoldiers] = 4;
    w.armies[1][army::kMovesLeft] = 4;
    w.lords[2][lord::kCastleX] = 5;
    w.lords[2][lord::kCastleY] = 4;
    // A conquest turns this owner to 1. It stays 2 while a battle is undecided and after a refused
    // attack.
    w.field(5, 4)[field::kOwner] = 2;
    w.armies[2][army::kX] = 5;
    w.armies[2][army::kY] = 4;
    w.armies[2][army::kSoldiers] = 3;
    w.currentLord = 1;
}

struct Shown {
    Dialog kind;
    std::string text;
};
Shown Notice(std::string text) { return {Dialog::Notice, std::move(text)}; }
Shown Picture(std::string text) { return {Dialog::PictureMessage, std::move(text)}; }
// Beating the only computer lord wins the game.
Shown GameWon() { return {Dialog::GameOver, kVictoryText}; }

// The rows are filled by position, so a new field belongs at the end with a default, like battle
// and holderInPlay; anywhere else the existing rows would have to change.
struct EntryCase {
    const char* name;
    // Runs after Fixture and before the step, so a row states only what differs from the common
    // position.
    std::function<void(World&)> setup;
    int x, y;
    int endX, endY;            // lord 1's army afterwards
    int owner;                 // owner of the target afterwards
    int movesLeft;             // lord 1's moves afterwards
    std::vector<Shown> shown;  // what a human mover is shown, in order
    bool battle = false;
    bool holderInPlay = true;
};

const std::vector<EntryCase>& Cases() {
    // The step uses up the 4 moves in all rows but the two where the target is out of range:
    // water, a refused attack and a chase cost as much as a conquest.
    static const std::vector<EntryCase> cases{
        {"FreeLand", [](World&) {}, 3, 4, 3, 4, 1, 0, {}},
        {"OwnLand", [](World& w) { w.field(4, 5)[field::kOwner] = 1; }, 4, 5, 4, 5, 1, 0, {}},
        {"EnemyLandWithoutItsArmy", [](World& w) { w.field(3, 4)[field::kOwner] = 2; }, 3, 4, 3, 4, 1, 0, {}},
        {"TwoStepsAway", [](World&) {}, 6, 4, 4, 4, 0, 4, {Notice(kOutOfRange)}},
        {"BeyondCastleRange",
         [](World& w) { w.lords[1][lord::kCastleRange] = 4; },
         4,
         5,
         4,
         4,
         0,
         4,
         {Notice(kOutOfRange)}},
        {"WaterCostsTheStepOnly", [](World& w) { w.field(3, 4)[field::kTerrainClass] = 0; }, 3, 4, 4, 4, 0, 0, {}},
        {"CastleWithArmyHomeMeansBattle",
         [](World&) {},
         5,
         4,
         5,
         4,
         2,
         0,
         {Picture("Your army is under attack!")},
         true},
        {"CastleWithEmptyArmyIsConquered",
         [](World& w) { w.armies[2][army::kSoldiers] = 0; },
         5,
         4,
         5,
         4,
         1,
         0,
         {Picture("You have conquered the castle of the House of Dawson!"),
          Picture("The House of Dawson has been defeated in the thornfeud!"), GameWon()},
         false,
         false},
        {"WallsWithoutCatapultsFallBack",
         [](World& w) { w.lords[2][lord::kWalls] = 1; },
         5,
         4,
         4,
         3,
         2,
         0,
         {Picture("The enemy has build superior walls. You will need catapults to attack the castle!")}},
        {"EmptyArmyAtADefendedCastleFallsBack",
         [](World& w) { w.armies[1][army::kSoldiers] = 0; },
         5,
         4,
         4,
         3,
         2,
         0,
         {Notice("Without soldiers you cannot attack a castle!")}},
        {"EmptyArmyAtAnUndefendedCastleFallsBack",
         [](World& w) {
             w.armies[1][army::kSoldiers] = 0;
             // With the holder's army away at (9, 4) the castle counts as undefended, which leads
             // to the other of two similar refusals.
             w.armies[2][army::kX] = 9;
         },
         5,
         4,
         4,
         3,
         2,
         0,
         {Notice("Without an army you cannot attack a castle!")}},
        {"SiegeOfAnEmptyCastleConquersIt",
         [](World& w) {
             // The army is away, which brings the siege, and it has no soldiers, so the help that
             // arrives cannot defend the castle and it falls without a battle.
             w.armies[2][army::kX] = 9;
             w.armies[2][army::kSoldiers] = 0;
         },
         5,
         4,
         5,
         4,
         1,
         0,
         {Picture("You set the enemy castle under siege. It does not take long until help arrives."),
          Picture("You have conquered the castle of the House of Dawson!"),
          Picture("The House of Dawson has been defeated in the thornfeud!"), GameWon()},
         false,
         false},
        {"SiegeOfADefendedCastleMeansBattle",
         [](World& w) { w.armies[2][army::kX] = 9; },
         5,
         4,
         5,
         4,
         2,
         0,
         {Picture("You set the enemy castle under siege. It does not take long until help arrives."),
          Picture("Your army is under attack!")},
         true},
        {"LoneLordIsChasedHome",
         [](World& w) {
             w.armies[2][army::kX] = 4;
             w.armies[2][army::kY] = 5;
             // Without soldiers the holder is driven off instead of fought. The mover stays on (4,
             // 4) and the field remains with lord 2.
             w.armies[2][army::kSoldiers] = 0;
             w.field(4, 5)[field::kOwner] = 2;
         },
         4,
         5,
         4,
         4,
         2,
         0,
         {Notice("Your scouts have found an enemy lord travelling without an escort! They chase him back to "
                 "his castle!")}},
        {"NoArmyToAttackWithFallsBack",
         [](World& w) {
             w.armies[2][army::kX] = 4;
             w.armies[2][army::kY] = 5;
             w.field(4, 5)[field::kOwner] = 2;
             w.armies[1][army::kSoldiers] = 0;
         },
         4,
         5,
         4,
         3,
         2,
         0,
         {Notice("You cannot attack without an army.")}},
        {"FieldBattle",
         [](World& w) {
             // Both sides have soldiers here, so the mover gets onto (4, 5), but the owner stays 2
             // until the battle is decided.
             w.armies[2][army::kX] = 4;
             w.armies[2][army::kY] = 5;
             w.field(4, 5)[field::kOwner] = 2;
         },
         4,
         5,
         4,
         5,
         2,
         0,
         {Picture("Your army is under attack!")},
         true},
        // A new game's army has no previous field: a refused attack leaves it where it stands.
        {"FallBackWithoutPreviousFieldStays",
         [](World& w) {
             w.lords[2][lord::kWalls] = 1;
             // (0, 0) lies outside the fields that the fixture fills, so a fall back to it would
             // take the army off the map.
             w.armies[1][army::kPreviousX] = 0;
             w.armies[1][army::kPreviousY] = 0;
         },
         5,
         4,
         4,
         4,
         2,
         0,
         {Picture("The enemy has build superior walls. You will need catapults to attack the castle!")}},
    };
    return cases;
}

TEST(EnterField, EveryCaseForAHumanAndForAComputerMover) {
    for (const EntryCase& c : Cases()) {
        for (int controller : {lord::kHuman, lord::kComputer}) {
            // Two computer lords fight their battle at once; the battle tests follow it to its end.
            if (c.battle && controller == lord::kComputer) continue;
            SCOPED_TRACE(std::string(c.name) + (controller == lord::kHuman ? " (human)" : " (computer)"));
            // A new world for each pass, since the step changes the owners, armies and lords that
            // the next pass starts from.
            TestGame t;
            World& w = t.game.world;
            Fixture(w, controller);
            c.setup(w);
            const bool human = controller == lord::kHuman;
            // Stays empty for a computer mover, so the last check then demands that no dialog
            // appeared at all.
            std::vector<std::string> texts;
            if (human)
                for (const Shown& shown : c.shown) {
                    t.port.Expect(shown.kind);
                    texts.push_back(shown.text);
                }

            EnterField(t.game, c.x, c.y);

            EXPECT_EQ(w.armies[1][army::kX], c.endX);
            EXPECT_EQ(w.armies[1][army::kY], c.endY);
            EXPECT_EQ(w.field(c.x, c.y)[field::kOwner], c.owner);
            EXPECT_EQ(w.armies[1][army::kMovesLeft], c.movesLeft);
            EXPECT_EQ(BattleRunning(t.game), c.battle);
            EXPECT_EQ(w.lords[2][lord::kInPlay] == 1, c.holderInPlay);
            EXPECT_EQ(t.port.DialogTexts(), texts);
        }
    }
}

TEST(EnterField, SpentMovesOfAHumanStartTheEndOfMovesTimerUnlessInADungeon) {
    for (bool inDungeon : {false, true}) {
        TestGame t;
        Fixture(t.game.world, lord::kHuman);
        t.game.world.inDungeon = inDungeon;
        // This step onto free land uses up the 4 moves in both passes, so the dungeon alone
        // decides about the timer.
        EnterField(t.game, 3, 4);
        EXPECT_EQ(t.port.TimerRunning(TimerId::EndOfMoves), !inDungeon);
    }
}

// A city attacked with the step that spent the turn's moves starts the player's battle inside the
// step: the battle's end lets the turn go on; the step itself must not, or the next lords would
// play under the running battle and the hand-over would wait for it for good.
TEST(EnterField, CityBattleStartedByTheStepLeavesTheHandOverToTheBattle) {
    TestGame t;
    World& w = t.game.world;
    Fixture(w, lord::kHuman);
    Record& city = w.sites[1];
    city[site::kActive] = 1;
    city[site::kKind] = kCityKind;
    city[site::kX] = 3;
    city[site::kY] = 4;
    city[site::kFirstGarrison] = 2;
    // An empty hook leaves out what would follow a won city, so that the test looks at the turn
    // alone.
    t.game.hooks.siteBattleWon = [](Game&, int) {};
    // The attack is made from inside the city screen, so the battle starts while EnterField is
    // still running.
    t.port.onModal[Screen::City] = [&t] { AttackCity(t.game); };
    t.port.Expect(Dialog::PictureMessage);  // "A battle!"

    EnterField(t.game, 3, 4);

    EXPECT_TRUE(t.port.ScriptDone());
    // The rest of the test ends this battle, so there is no point in going on if none was started.
    ASSERT_TRUE(t.game.battlePanelShowing);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves));
    EXPECT_EQ(w.currentLord, 1);
    EXPECT_EQ(t.game.turn.phase, TurnPhase::Battle);

    // With no enemy troops left the battle can be ended as won without being played.
    w.enemySide.counts.fill(0);
    EXPECT_EQ(EndBattle(t.game), BattleOutcome::Won);
    EXPECT_EQ(t.game.turn.phase, TurnPhase::HandOnNow);
    // The phase already says that the turn is to be handed on, so the timer must not run beside
    // it.
    EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves));
}

// The last computer lord's castle taken without a battle ends the game inside the step: the turn is
// not handed on afterwards (it would play on a finished game, even on the next game's screens).
TEST(EnterField, StepThatWinsTheGameLeavesNoTurnToHandOn) {
    TestGame t;
    World& w = t.game.world;
    Fixture(w, lord::kHuman);
    // Without defenders the castle falls in the step itself, and lord 2 is the only opponent.
    w.armies[2][army::kSoldiers] = 0;
    t.port.Expect(Dialog::PictureMessage);  // "Conquered!"
    t.port.Expect(Dialog::PictureMessage);  // "Defeat!"
    t.port.Expect(Dialog::GameOver);        // "Victory!"
    EnterField(t.game, 5, 4);
    EXPECT_TRUE(t.port.ScriptDone());
    ASSERT_TRUE(w.gameOver);
    EXPECT_EQ(w.lords[2][lord::kInPlay], 0);
    // The step used up a human's moves, which otherwise starts this timer; the end of the game has
    // to prevent that.
    EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves));
    EXPECT_EQ(t.game.turn.phase, TurnPhase::GameOver);
}

TEST(EnterField, HumanHolderHearsOfTheSiegeAndTheLostCastle) {
    TestGame t;
    World& w = t.game.world;
    Fixture(w, lord::kComputer);
    // The roles are swapped: the computer lord moves and the human holds the castle. The mover is
    // shown nothing, so the three texts all speak to the holder.
    w.lords[2][lord::kController] = lord::kHuman;
    w.armies[2][army::kX] = 9;
    w.armies[2][army::kSoldiers] = 0;
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::GameOver);
    EnterField(t.game, 5, 4);
    EXPECT_EQ(t.port.DialogTexts(),
              (std::vector<std::string>{"Your castle is under siege! You open a magic portal to bring your army home.",
                                        "Without defenders it is easy for the enemy to conquer your castle!",
                                        kGameLostText}));
    EXPECT_EQ(w.armies[2][army::kInPlay], 0);
}

TEST(MoveArmy, AMarkerOrArrowHidesTheHintsAndStepsOnlyWithMovesLeft) {
    // Keys pressed while the last step ends the turn reach the army with its moves spent.
    struct Case {
        int32_t moves;
        bool steps;
    };
    // Any count above 0 allows a whole step, so with 1 move left the full kStepCost is still taken
    // and the result is not held at 0. Counts of 0 and -4 both refuse the step.
    for (const Case& c : {Case{4, true}, Case{1, true}, Case{0, false}, Case{-4, false}}) {
        TestGame t;
        World& w = t.game.world;
        Fixture(w, lord::kHuman);
        w.armies[1][army::kMovesLeft] = c.moves;
        // The hint has to go even when the step is refused, so each case starts with one to clear.
        t.game.hover.visible = true;  // "Info about how to move" over the Build button
        t.game.hover.lastHint = 5;
        // The arguments are an offset: (0, 1) leads from (4, 4) to (4, 5).
        MoveArmy(t.game, 0, 1);
        EXPECT_FALSE(t.game.hover.visible) << c.moves;
        EXPECT_EQ(t.game.hover.lastHint, 0) << c.moves;
        EXPECT_EQ(w.armies[1][army::kY], c.steps ? 5 : 4) << c.moves;
        EXPECT_EQ(w.armies[1][army::kMovesLeft], c.steps ? c.moves - kStepCost : c.moves) << c.moves;
    }
}

}  // namespace
}  // namespace varnholt
