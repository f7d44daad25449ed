#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "battle/command_editor.h"

namespace varnholt {
namespace {

using testing::SeededBattle;

// Lords 2 and 3 are computer lords; 3 keeps its castle at 7, 7.
void AddThirdLord(World& w) {
    w.lords[3][lord::kInPlay] = 1;
    w.armies[3][army::kInPlay] = 1;
    w.lords[3][lord::kController] = lord::kComputer;
    w.lords[3][lord::kCastleX] = w.lords[3][lord::kCastleY] = 7;
    w.armies[3][army::kX] = w.armies[3][army::kY] = 5;
    w.factionNames[3] = "House of Ember";
}

TEST(AutoBattleTest, ArmiesThatCannotHurtEachOtherGoHomeAfterRound1001) {
    SeededBattle b;
    World& w = b.world();
    AddThirdLord(w);
    for (int l : {2, 3}) {
        w.armies[l][army::kOtherTroops] = 4;
        w.armies[l][army::kOtherUnitType] = 9;
        w.armies[l][army::kOtherUnitClass] = 4;  // a class no command gives an order to
    }
    AutoBattle(b.game(), 2, 3);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.armies[3][army::kX], 7);
    EXPECT_EQ(w.playerSide.counts[kOtherKind], 4);
    EXPECT_EQ(w.enemySide.counts[kOtherKind], 4);
}

TEST(AutoBattleTest, TheStrongerMoverWinsAndTheSurvivorsAreWrittenBack) {
    SeededBattle b;
    World& w = b.world();
    AddThirdLord(w);
    w.armies[2][army::kSoldiers] = 30;
    w.armies[3][army::kSoldiers] = 3;
    RunAutomaticBattle(b.game(), 2, 3);
    EXPECT_FALSE(BattleRunning(b.game()));
    EXPECT_EQ(w.armies[3][army::kSoldiers], 0);
    EXPECT_GT(w.armies[2][army::kSoldiers], 0);
    EXPECT_EQ(w.armies[2][army::kSoldiers], w.playerSide.counts[kSoldierKind]);
    EXPECT_EQ(w.armies[3][army::kX], 7);  // the beaten army is sent home
    EXPECT_EQ(w.armies[2][army::kX], 5);
    EXPECT_TRUE(b.port().dialogs.empty());
}

TEST(AutoBattleTest, WinningOnTheHoldersCastleEliminatesIt) {
    SeededBattle b;
    World& w = b.world();
    AddThirdLord(w);
    w.armies[2][army::kSoldiers] = 30;
    w.armies[3][army::kSoldiers] = 3;
    w.armies[2][army::kX] = w.armies[2][army::kY] = 7;
    w.armies[3][army::kX] = w.armies[3][army::kY] = 7;
    b.port().Expect(Dialog::PictureMessage);
    RunAutomaticBattle(b.game(), 2, 3);
    EXPECT_EQ(b.port().dialogs[0].title, "Defeat!");
    EXPECT_EQ(b.port().dialogs[0].text, "The House of Ember has been defeated in the thornfeud!");
    EXPECT_EQ(b.port().dialogs[0].picture, "factionlogo_red.jpg");
    EXPECT_EQ(w.lords[3][lord::kInPlay], 0);
    EXPECT_EQ(w.armies[3][army::kInPlay], 0);
    EXPECT_FALSE(w.gameOver);  // lord 2 is still in play against the player
}

TEST(AutoBattleTest, TheEditedPlayerTableStopsTheMoversArchers) {
    // The mover fights by the player's table: with range set to defend under Attack, its archers
    // hold their fire while a single soldier battalion wears them down.
    for (bool edited : {false, true}) {
        SeededBattle b;
        World& w = b.world();
        AddThirdLord(w);
        w.armies[2][army::kArchers] = 20;
        w.armies[3][army::kSoldiers] = 1;
        if (edited) {
            SelectEditorCommand(b.game(), kAttackCommand);
            ChooseEditorItem(b.game(), kRangeColumn, 2);
            EXPECT_EQ(w.playerCommands[kAttackCommand][kRangeColumn], kDefendOrder);
        }
        AutoBattle(b.game(), 2, 3);
        EXPECT_EQ(w.enemySide.counts[kSoldierKind], edited ? 1 : 0) << edited;
        EXPECT_EQ(w.playerSide.counts[kArcherKind] < 20, edited) << edited;
    }
}

TEST(CommandEditorTest, ListsFollowTheSelectedCommandAndWriteAtOnce) {
    SeededBattle b;
    Game& game = b.game();
    EXPECT_FALSE(EditorListsEnabled(game));
    ChooseEditorItem(game, kMeleeColumn, 2);  // nothing selected: nothing changes
    EXPECT_EQ(game.world.playerCommands[1][1], 1);
    EXPECT_EQ(EditorShownItem(game, kFastMeleeColumn), 1);

    SelectEditorCommand(game, kFlankCommand);
    EXPECT_TRUE(EditorListsEnabled(game));
    EXPECT_EQ(EditorShownItem(game, kMeleeColumn), 1);
    EXPECT_EQ(EditorShownItem(game, kFastMeleeColumn), 2);
    ChooseEditorItem(game, kMeleeColumn, 2);
    ChooseEditorItem(game, kFastMeleeColumn, 3);
    EXPECT_EQ(game.world.playerCommands[kFlankCommand][kMeleeColumn], kDefendOrder);
    EXPECT_EQ(game.world.playerCommands[kFlankCommand][kFastMeleeColumn], kDefendOrder);
    EXPECT_EQ(EditorShownItem(game, kMeleeColumn), 2);
    EXPECT_EQ(game.world.computerCommands[kFlankCommand][kMeleeColumn], kAttackOrder);
    EXPECT_EQ(EditorCommandPicture(kFlankCommand, true), "m1_action_retreat_selected.jpg");
    EXPECT_EQ(EditorCommandPicture(kDefendCommand, false), "m1_action_hold.jpg");
}

}  // namespace
}  // namespace varnholt
