/*
 * Runs battles through the calls the game itself makes and checks the panel, the timers and what
 * is left on the map. Apart from the health picture table, each test fills the armies, names the
 * dialogs it expects and calls StartBattle, which copies the troops into playerSide and enemySide.
 * From then on a test changes those sides, not the armies, and the end of the battle writes the
 * survivors back. Ticks are sent by hand through HandleTick, so the order of calls in a test is
 * the order of events in the battle.
 */
#include "battle/battle_live.h"

#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "campaign/turn_cycle.h"
#include "program/timers.h"
#include "tutorial/tutorial_script.h"

namespace varnholt {
namespace {

using testing::ScriptedBattle;
using testing::SeededBattle;

// Expects only the opening picture message, and does so before StartBattle shows it. A battle that
// opens with a further dialog has to queue its own expectations, as the talisman test does.
void Start(Game& game, testing::FakePort& port, int playerArmy = 1, int enemyArmy = 2) {
    port.Expect(Dialog::PictureMessage);
    StartBattle(game, playerArmy, enemyArmy);
}

TEST(StartBattleTest, StartsPausedWithBothSidesFilled) {
    SeededBattle b;
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 7;
    w.armies[1][army::kArchers] = 2;
    w.armies[2][army::kKnights] = 3;
    w.lords[1][lord::kHeroLevel] = 5;
    w.armies[2][army::kX] = w.armies[2][army::kY] = 9;  // the enemy on its castle
    Start(b.game(), b.port());
    EXPECT_EQ(b.port().dialogs[0].title, "A battle!");
    EXPECT_EQ(b.port().dialogs[0].text, "Your army is under attack!");
    EXPECT_TRUE(b.game().battlePanelShowing);
    EXPECT_EQ(w.playerSide.counts[kSoldierKind], 7);
    // 7 soldiers of 10 hit points and 2 archers of 6 make 70 + 12 = 82; the 3 enemy knights of 8
    // make 24.
    EXPECT_EQ(w.playerSide.initialHitPoints, 82);
    EXPECT_EQ(w.playerSide.bonus, 15);
    EXPECT_EQ(w.enemySide.castleBonus, 25);
    EXPECT_EQ(w.enemySide.initialHitPoints, 24);
    // The battle opens paused, so the enemy's clock must not run until the player resumes or gives
    // a command.
    EXPECT_FALSE(b.port().TimerRunning(TimerId::EnemyClock));
    const BattleView& view = b.game().battle.view;
    EXPECT_EQ(view.pausePicture, "m1_pause_g.jpg");
    EXPECT_EQ(view.playerLogo, "factionlogo_blue.jpg");
    EXPECT_EQ(view.enemyLogo, "factionlogo_green.jpg");
    EXPECT_FALSE(view.heroicActionsShown);
    EXPECT_TRUE(view.commandsEnabled);
}

TEST(StartBattleTest, TheTalismanSpentIsTheOneOfTheLordWhoseTurnItIs) {
    for (int current : {1, 2}) {
        SeededBattle b;
        World& w = b.world();
        w.currentLord = current;
        w.lords[1][lord::kEvilTalisman] = 1;
        w.lords[2][lord::kEvilTalisman] = 1;
        w.armies[1][army::kSoldiers] = 5;
        w.armies[2][army::kSoldiers] = 5;
        b.port().Expect(Dialog::PictureMessage);
        b.port().Expect(Dialog::Notice);
        StartBattle(b.game(), 1, 2);
        EXPECT_EQ(w.lords[current][lord::kEvilTalisman], 0) << current;
        // With lords 1 and 2, 3 - current is the other lord, whose talisman must stay unspent.
        EXPECT_EQ(w.lords[3 - current][lord::kEvilTalisman], 1) << current;
        EXPECT_EQ(w.playerSide.bonus, 25);
        EXPECT_EQ(b.port().dialogs[1].text, "The evil talisman you got from the witch gives you a +25% battle bonus.");
    }
}

TEST(StartBattleTest, ANeutralArmyShowsItsPicture) {
    SeededBattle b;
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 5;
    w.armies[0][army::kSoldiers] = 5;
    // Army 0 is the neutral one. Its place at -1, -1 lies off the map, and it gets no castle
    // bonus.
    w.armies[0][army::kX] = w.armies[0][army::kY] = -1;
    w.enemySide.neutralPicture = 2;
    Start(b.game(), b.port(), 1, 0);
    EXPECT_EQ(b.game().battle.view.enemyLogo, "m1_orc.jpg");
    EXPECT_EQ(w.enemySide.castleBonus, 0);
}

// The digit is the number of whole tenths left, capped at 9: 89 of 100 gives 8, and 100 of 100
// still gives 9. An initial strength below ten has no whole tenth, so 5 of 5 shows 9 but 4 of 5
// shows 0, not 8. An empty side, 0 of 0, counts as full.
TEST(HealthPictureTest, TenthsOfTheInitialStrength) {
    struct Case {
        int initial, current;
        const char* picture;
    };
    for (const Case& c : {Case{100, 100, "Health9.jpg"}, Case{100, 90, "Health9.jpg"}, Case{100, 89, "Health8.jpg"},
                          Case{100, 80, "Health8.jpg"}, Case{100, 10, "Health1.jpg"}, Case{100, 9, "Health0.jpg"},
                          Case{105, 95, "Health9.jpg"}, Case{5, 5, "Health9.jpg"}, Case{5, 4, "Health0.jpg"},
                          Case{0, 0, "Health9.jpg"}})
        EXPECT_EQ(HealthPicture(c.initial, c.current), c.picture) << c.initial << " " << c.current;
}

TEST(BattleClockTest, EnemyStrikesEveryTenRunningTicksAndPauseFreezesTheCount) {
    SeededBattle b;
    World& w = b.world();
    Game& game = b.game();
    w.armies[1][army::kSoldiers] = 40;
    w.armies[2][army::kSoldiers] = 40;
    Start(game, b.port());
    ToggleBattlePause(game);
    EXPECT_EQ(game.battle.view.pausePicture, "m1_pause.jpg");
    // Six ticks before the pause and three after it make nine, so nobody has fallen yet. The next
    // tick is the tenth and strikes; had the pause reset the count, it would be only the fourth.
    for (int tick = 0; tick < 6; ++tick) HandleTick(game, TimerId::EnemyClock);
    ToggleBattlePause(game);
    EXPECT_FALSE(b.port().TimerRunning(TimerId::EnemyClock));
    EXPECT_EQ(game.battle.view.pausePicture, "m1_pause_g.jpg");
    ToggleBattlePause(game);
    for (int tick = 0; tick < 3; ++tick) HandleTick(game, TimerId::EnemyClock);
    EXPECT_EQ(w.playerSide.counts[kSoldierKind], 40);
    HandleTick(game, TimerId::EnemyClock);
    // The losses depend on the seed, but even the lowest damage kills one battalion, so fewer than
    // 40 are left whatever is drawn.
    EXPECT_LT(w.playerSide.counts[kSoldierKind], 40);
    EXPECT_EQ(game.battle.view.playerLogo, "factionlogo_blue_r.jpg");
    EXPECT_TRUE(b.port().TimerRunning(TimerId::EnemyClock));
    // The struck side's logo stays red until its own flash timer ticks, apart from the battle
    // clocks.
    HandleTick(game, TimerId::PlayerLogoFlash);
    EXPECT_EQ(game.battle.view.playerLogo, "factionlogo_blue.jpg");
}

TEST(BattleClockTest, ACommandStrikesAndHoldsTheButtonsUnderHourglasses) {
    SeededBattle b;
    World& w = b.world();
    Game& game = b.game();
    w.armies[1][army::kSoldiers] = 40;
    w.armies[2][army::kSoldiers] = 40;
    Start(game, b.port());
    // The command is given while the battle is still paused: it strikes at once and also sets the
    // clocks running.
    GiveBattleCommand(game, kAttackCommand);
    EXPECT_LT(w.enemySide.counts[kSoldierKind], 40);
    EXPECT_EQ(w.playerSide.command, kAttackCommand);
    // A reference, not a copy, so the checks below see each change the ticks make to the view.
    const BattleView& view = game.battle.view;
    EXPECT_FALSE(view.commandsEnabled);
    EXPECT_TRUE(view.hourglassesShown);
    EXPECT_EQ(view.pausePicture, "m1_pause.jpg");
    EXPECT_TRUE(b.port().TimerRunning(TimerId::EnemyClock));
    const std::array<const char*, 9> pictures{
        "hourglass_100of100_sm.jpg", "hourglass_75of100_sm.jpg", "hourglass_75of100_sm.jpg",
        "hourglass_50of100_sm.jpg",  "hourglass_50of100_sm.jpg", "hourglass_25of100_sm.jpg",
        "hourglass_25of100_sm.jpg",  "hourglass_0of100_sm.jpg",  "hourglass_0of100_sm.jpg"};
    // Nine ticks step the hourglass down with the buttons still locked, and only the tenth frees
    // them. The first tick still shows the full glass, and each later picture but the first lasts
    // two ticks.
    for (const char* picture : pictures) {
        HandleTick(game, TimerId::CommandDelay);
        EXPECT_EQ(view.hourglass, picture);
        EXPECT_FALSE(view.commandsEnabled);
    }
    HandleTick(game, TimerId::CommandDelay);
    EXPECT_FALSE(view.hourglassesShown);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_FALSE(b.port().TimerRunning(TimerId::CommandDelay));
}

TEST(BattleClockTest, ARefusedCampaignCommandHoldsTheClocksAndRunsThemAfterwards) {
    SeededBattle b;
    Game& game = b.game();
    b.world().armies[1][army::kSoldiers] = 4;
    b.world().armies[2][army::kSoldiers] = 4;
    Start(game, b.port());
    b.port().Expect(Dialog::Notice);
    // SkipTurn is a campaign command and is refused while a battle is open. The battle was paused
    // until then, yet after the notice both clocks run, the command delay included, though no
    // battle command was given.
    SkipTurn(game);
    EXPECT_EQ(b.port().dialogs.back().text, kBattleRefusal);
    EXPECT_TRUE(b.port().TimerRunning(TimerId::EnemyClock));
    EXPECT_TRUE(b.port().TimerRunning(TimerId::CommandDelay));
    EXPECT_EQ(game.battle.view.pausePicture, "m1_pause.jpg");
}

TEST(BattleCommandTest, TheTutorialRefusesCommandsBeforeItsBattleLesson) {
    SeededBattle b;
    Game& game = b.game();
    b.world().armies[1][army::kSoldiers] = 4;
    b.world().armies[2][army::kSoldiers] = 4;
    Start(game, b.port());
    // The refusal has to come before anything else in the command: no enemy falls and the battle
    // stays paused.
    game.tutorial.running = true;
    game.tutorial.step = kTutorialHeroBonusStep;
    b.port().Expect(Dialog::Notice);
    GiveBattleCommand(game, kAttackCommand);
    EXPECT_EQ(b.port().dialogs.back().text, kTutorialCommandRefusal);
    EXPECT_EQ(b.world().enemySide.counts[kSoldierKind], 4);
    EXPECT_FALSE(b.port().TimerRunning(TimerId::EnemyClock));
}

TEST(BattleCommandTest, HeroicActionsAppearOnTheirChance) {
    ScriptedBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 7;
    w.armies[2][army::kSoldiers] = 20;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(game, 1, 2);
    // 7 soldiers with attack 6 draw below 7 * 6 / 7 = 6; a draw of 0 is damage 1, which still
    // kills one battalion. The draw below 1000 comes after the strike and decides on the heroic
    // actions: 201 misses and 200 hits.
    b.random->Queue(6, 0);
    b.random->Queue(1000, 201);
    GiveBattleCommand(game, kAttackCommand);
    EXPECT_FALSE(game.battle.view.heroicActionsShown);
    // Ten delay ticks unlock the commands for the second strike. No EnemyClock tick is sent, so
    // the enemy never strikes back and the script needs no draws for it.
    for (int tick = 0; tick < 10; ++tick) HandleTick(game, TimerId::CommandDelay);
    b.random->Queue(6, 0);
    b.random->Queue(1000, 200);
    GiveBattleCommand(game, kAttackCommand);
    EXPECT_TRUE(game.battle.view.heroicActionsShown);
    EXPECT_EQ(w.enemySide.counts[kSoldierKind], 18);
    EXPECT_TRUE(b.random->Done());
}

TEST(BattleEndTest, TheTutorialReinforcesAWipedOutPlayer) {
    SeededBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 1;
    w.armies[2][army::kSoldiers] = 5;
    Start(game, b.port());
    game.tutorial.running = true;
    game.tutorial.step = kTutorialBattleStep;
    // Emptying the side after the start stands for a lost fight. In the tutorial's battle step
    // CheckBattleEnd must refill it and let the clock run on instead of ending the battle.
    w.playerSide.counts[kSoldierKind] = 0;
    b.port().Expect(Dialog::Notice);
    CheckBattleEnd(game);
    EXPECT_EQ(w.playerSide.counts[kSoldierKind], 6);
    EXPECT_FALSE(w.battleOver);
    EXPECT_TRUE(b.port().TimerRunning(TimerId::EnemyClock));
}

TEST(BattleEndTest, BothSidesWipedOutIsADrawAndBothGoHome) {
    SeededBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 1;
    w.armies[2][army::kSoldiers] = 1;
    // With no moves left, the end of the battle must pass the turn on. Tests that leave 2 moves
    // keep lord 1 at play.
    w.armies[1][army::kMovesLeft] = 0;
    Start(game, b.port());
    EXPECT_TRUE(BattleRunning(game));
    w.playerSide.counts[kSoldierKind] = 0;
    w.enemySide.counts[kSoldierKind] = 0;
    b.port().Expect(Dialog::PictureMessage);
    CheckBattleEnd(game);
    EXPECT_EQ(b.port().dialogs.back().title, "Draw!");
    EXPECT_TRUE(w.battleOver);
    EXPECT_FALSE(game.battlePanelShowing);
    EXPECT_FALSE(BattleRunning(game));
    EXPECT_EQ(w.armies[1][army::kX], 2);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.armies[1][army::kSoldiers], 0);
    // The player's moves were spent: the turn goes on once the tick or action returns.
    EXPECT_EQ(game.turn.phase, TurnPhase::HandOnNow);
    SettleTurn(game);
    EXPECT_EQ(w.currentLord, 2);
}

TEST(BattleEndTest, AnEnemyRoundThatWipesThePlayerOutIsLost) {
    ScriptedBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 1;
    w.armies[1][army::kMovesLeft] = 2;
    w.armies[2][army::kSoldiers] = 7;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(game, 1, 2);
    // The enemy chooses its command first, with one draw below a quarter of the player's knights
    // and two below a quarter of its melee troops. One soldier gives 0 for each, as 1 / 4 rounds
    // down.
    b.random->Queue(0, 0);
    b.random->Queue(0, 0);
    b.random->Queue(0, 0);
    // The strike of 7 soldiers draws below 6, and any damage is enough for the single battalion.
    // The draw below 1000 follows even though the player is already wiped out.
    b.random->Queue(6, 3);
    b.random->Queue(1000, 999);
    b.port().Expect(Dialog::PictureMessage);
    EnemyRound(game);
    EXPECT_EQ(b.port().dialogs.back().title, "Lost!");
    EXPECT_EQ(w.armies[1][army::kX], 2);         // the player flees home
    EXPECT_EQ(w.field(5, 5)[field::kOwner], 2);  // the enemy holds the field
    EXPECT_EQ(w.armies[2][army::kSoldiers], 7);
    EXPECT_EQ(w.currentLord, 1);  // moves were left: the turn goes on
}

TEST(BattleEndTest, VictoryWritesTheSurvivorsBackAndClaimsTheField) {
    ScriptedBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 7;
    w.armies[1][army::kKnights] = 2;
    w.armies[1][army::kMovesLeft] = 2;
    w.armies[2][army::kSoldiers] = 1;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(game, 1, 2);
    w.playerSide.counts[kSoldierKind] = 5;  // losses earlier in the battle
    // The 5 soldiers left draw below 5 * 6 / 7 = 4, rounded down. They kill the only enemy
    // battalion, so the 2 knights have no target and make no draw.
    b.random->Queue(4, 0);
    b.random->Queue(1000, 999);
    b.port().Expect(Dialog::PictureMessage);
    GiveBattleCommand(game, kAttackCommand);
    EXPECT_EQ(b.port().dialogs.back().title, "Victory!");
    // The army still held 7 soldiers during the battle; the 5 that survive are written back only
    // when it ends.
    EXPECT_EQ(w.armies[1][army::kSoldiers], 5);
    EXPECT_EQ(w.armies[1][army::kKnights], 2);
    EXPECT_EQ(w.armies[2][army::kSoldiers], 0);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.field(5, 5)[field::kOwner], 1);
    EXPECT_FALSE(b.port().TimerRunning(TimerId::EnemyClock));
    EXPECT_FALSE(b.port().TimerRunning(TimerId::CommandDelay));
}

TEST(RetreatTest, ThePlayerCannotLeaveItsOwnCastleButElsewhereGoesHome) {
    SeededBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 4;
    w.armies[2][army::kSoldiers] = 4;
    w.armies[1][army::kX] = w.armies[1][army::kY] = 2;
    w.armies[2][army::kX] = w.armies[2][army::kY] = 2;
    w.armies[1][army::kMovesLeft] = 2;  // the turn goes on after the battle: no computer lord moves
    Start(game, b.port());
    // Both armies stand on 2, 2, lord 1's own castle. The refusal leaves the battle open, so the
    // second retreat below belongs to the same battle.
    b.port().Expect(Dialog::Notice);
    PlayerRetreat(game);
    EXPECT_EQ(b.port().dialogs.back().text, kCastleRetreatRefusal);
    EXPECT_TRUE(game.battlePanelShowing);

    // Only the player's army is moved. The retreat is judged by where that army stands now, not by
    // where the battle began.
    w.armies[1][army::kX] = w.armies[1][army::kY] = 5;
    b.port().Expect(Dialog::PictureMessage);
    PlayerRetreat(game);
    EXPECT_EQ(b.port().dialogs.back().title, "Retreat");
    EXPECT_FALSE(game.battlePanelShowing);
    EXPECT_EQ(w.armies[1][army::kX], 2);
    EXPECT_EQ(w.armies[2][army::kX], 2);  // the enemy stays on the battlefield
}

TEST(RetreatTest, TheEnemyRetreatsHomeAndThePlayerKeepsTheField) {
    ScriptedBattle b;
    Game& game = b.game();
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 20;
    w.armies[1][army::kMovesLeft] = 2;
    w.armies[2][army::kSoldiers] = 2;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(game, 1, 2);
    // Arms the retreat. The enemy's 2 soldiers have 20 hit points, a quarter more is 25, and the
    // player's 20 soldiers have 200, so the enemy leaves.
    w.enemySide.actionFlag = 1;
    // Only the three draws of the choice are queued, below 0 / 4 = 0 knights and twice below 20 /
    // 4 = 5 melee troops: an army that retreats does not strike.
    b.random->Queue(0, 0);
    b.random->Queue(5, 0);
    b.random->Queue(5, 0);
    b.port().Expect(Dialog::PictureMessage);
    EnemyRound(game);
    EXPECT_EQ(b.port().dialogs.back().title, "Retreat");
    EXPECT_EQ(w.enemySide.command, kRetreatCommand);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.armies[2][army::kSoldiers], 2);
    EXPECT_EQ(w.armies[1][army::kX], 5);
    EXPECT_FALSE(game.battlePanelShowing);
}

}  // namespace
}  // namespace varnholt
