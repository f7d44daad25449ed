// The duels between the lords' heroes, with the dungeon screen replaced by a hand that settles the
// fight: the duel during a battle, the assault on an enemy castle and the defence of the player's.

#include <gtest/gtest.h>

#include "battle/battle_end.h"
#include "battle/battle_fixture.h"
#include "battle/battle_live.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "battle/duel.h"

namespace varnholt {
namespace {

using testing::SeededBattle;

// What the fight saw when the dungeon screen opened.
struct DuelSeen {
    int fights = 0;
    // True while either flag is up as the screen opens. The duel in battle and the castle defence
    // expect it set, the won assault expects it clear.
    bool heroCannotDie = false;
    int32_t heroHealth = 0;
};

// Opens the dungeon screen for a duel that the hand wins or loses; the fight's opening message is
// expected first.
void SettleDuels(SeededBattle& b, bool win, DuelSeen* seen) {
    // The callback keeps a reference to the battle and the raw pointer to the record, so both must
    // outlive the last duel fought. The result is copied, so one call fixes the outcome for later
    // duels too.
    b.port().onModal[Screen::Dungeon] = [&b, win, seen] {
        Game& game = b.game();
        seen->fights += 1;
        // The flags have to be read while the screen is open: castleDefenceDuel is down again by
        // the time EndBattle has returned.
        seen->heroCannotDie = game.battlePanelShowing || game.world.castleDefenceDuel;
        seen->heroHealth = game.world.hero(game.world.heroLord)[hero::kHealth];
        // The opponent's health is the only result this hand reports: 0 for a won fight, 5 for an
        // opponent still standing. The hero's own health is left as the duel set it.
        game.world.opponent()[opponent::kHealth] = win ? 0 : 5;
    };
}

// Gives the player's hero 4 of 30 health, so a fight that opens with 30 proves that the duel
// restored it. heroLord starts at 2 for the same reason: finding 1 afterwards shows that the duel
// switched it to the player.
void SetUpHeroes(World& w) {
    w.hero(1)[hero::kBaseHealth] = 30;
    w.hero(1)[hero::kHealth] = 4;
    w.heroLord = 2;
    w.heroNames.set(2, kHeroRecord, "Ser Quint");
    w.lords[2][lord::kHeroLevel] = 6;
}

// Lists the titles in the order shown, so comparing the whole vector catches a missing, an extra
// or a misplaced dialog.
std::vector<std::string> Titles(const testing::FakePort& port) {
    std::vector<std::string> titles;
    for (const auto& d : port.dialogs) titles.push_back(d.title);
    return titles;
}

TEST(DuelTest, TheOpponentIsTheEnemyLordsHeroAndThePlayersHeroFightsAtFullHealth) {
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    // FightDuel is called here without StartBattle, so the player's army number is set by hand.
    w.playerSide.army = 1;
    DuelSeen seen;
    SettleDuels(b, true, &seen);
    b.port().Expect(Dialog::PictureMessage);  // the fight's opening
    EXPECT_TRUE(FightDuel(b.game(), 2));
    EXPECT_EQ(w.heroLord, 1);
    EXPECT_EQ(seen.heroHealth, 30);
    EXPECT_EQ(w.monsterTexts.get(0, monster::kNameText), "Ser Quint");
    EXPECT_EQ(w.monsterTexts.get(0, monster::kPictureText), "Hero2");
    EXPECT_EQ(w.monsters[0][monster::kLevel], 6);
    EXPECT_EQ(w.monsters[0][monster::kDuelOpponent], 1);
    // The enemy hero is written into monster slot 0, and the opponent has to refer to that same
    // slot for the fight to use the name, picture and level checked above.
    EXPECT_EQ(w.opponent()[opponent::kMonster], 0);
    EXPECT_EQ(b.port().modalScreens.back(), Screen::Dungeon);
}

// One duel fought during a battle: the result, both bonuses before and after it, and the words
// with which the outcome message begins.
struct BattleDuelCase {
    const char* name;
    bool win;
    int32_t playerBonus, enemyBonus;
    int32_t expectPlayer, expectEnemy;
    const char* message;
};

class BattleDuelTest : public ::testing::TestWithParam<BattleDuelCase> {};

TEST_P(BattleDuelTest, TheWinnersBonusDoublesAndTheBattleGoesOnAsAfterACommand) {
    const BattleDuelCase& c = GetParam();
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    w.armies[1][army::kSoldiers] = 6;
    w.armies[2][army::kSoldiers] = 6;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(b.game(), 1, 2);
    // Set after StartBattle, so the duel finds exactly the case's numbers whatever the start does
    // to the bonuses.
    w.playerSide.bonus = c.playerBonus;
    w.enemySide.bonus = c.enemyBonus;
    // Raised so that the 0 expected below shows the challenge clearing it.
    w.playerSide.actionFlag = 1;
    DuelSeen seen;
    SettleDuels(b, c.win, &seen);
    for (int i = 0; i < 3; ++i) b.port().Expect(Dialog::PictureMessage);  // challenge, fight, outcome
    ChallengeEnemyLeader(b.game());
    EXPECT_TRUE(b.port().ScriptDone());
    EXPECT_TRUE(seen.heroCannotDie);
    EXPECT_EQ(w.playerSide.bonus, c.expectPlayer);
    EXPECT_EQ(w.enemySide.bonus, c.expectEnemy);
    // Index 0 is the battle message from StartBattle, so index 1 is the challenge.
    EXPECT_EQ(b.port().dialogs[1].title, "Duel");
    // A find result of 0 means that the text starts with the message; the rest of it is not
    // checked.
    EXPECT_EQ(b.port().dialogs.back().text.find(c.message), 0u);
    EXPECT_TRUE(w.playerSide.duelUsed);
    EXPECT_EQ(w.playerSide.actionFlag, 0);
    // A reference, so the checks after the delay ticks see the updated view without fetching it
    // again.
    const BattleView& view = b.game().battle.view;
    EXPECT_FALSE(view.duelEnabled);
    EXPECT_FALSE(view.commandsEnabled);
    EXPECT_FALSE(view.heroicActionsShown);
    EXPECT_TRUE(view.hourglassesShown);
    // A battle starts paused, so the running picture and the enemy clock show that the duel also
    // sets the battle going.
    EXPECT_EQ(view.pausePicture, kRunningPicture);
    EXPECT_TRUE(b.port().TimerRunning(TimerId::EnemyClock));
    EXPECT_TRUE(b.port().TimerRunning(TimerId::CommandDelay));
    // The delay ends as after a command, and the Duel button stays off.
    for (int i = 0; i < kCommandDelayTicks + 1; ++i) OnCommandDelayTick(b.game());
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_FALSE(view.duelEnabled);
}

// Only the winner's bonus changes: a win turns 15 into 30 and leaves the enemy's 10, a loss leaves
// 15 and turns 10 into 20. A bonus of 0 stays 0 even after a win.
INSTANTIATE_TEST_SUITE_P(Outcomes, BattleDuelTest,
                         ::testing::Values(BattleDuelCase{"Won", true, 15, 10, 30, 10, "Your final blow"},
                                           BattleDuelCase{"WonWithoutBonus", true, 0, 10, 0, 10, "Your final blow"},
                                           BattleDuelCase{"Lost", false, 15, 10, 15, 20, "You lost the duel!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Army 0 is the neutral one. The refusal is a Notice, opens no dungeon screen and does not use up
// the duel. The parameterized runs are registered as Outcomes/BattleDuelTest, so this plain test
// can share the name.
TEST(BattleDuelTest, ANeutralArmyCannotBeChallenged) {
    SeededBattle b;
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 6;
    w.armies[0][army::kSoldiers] = 3;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(b.game(), 1, 0);
    b.port().Expect(Dialog::Notice);
    ChallengeEnemyLeader(b.game());
    EXPECT_EQ(b.port().dialogs.back().text, "The enemy is not lead by a lord. You can only duel a lord.");
    EXPECT_TRUE(b.port().modalScreens.empty());
    EXPECT_FALSE(w.playerSide.duelUsed);
}

// A battle between lords 1 and 2, started where their armies stand and ended with one side wiped out.
void StartCastleBattle(SeededBattle& b) {
    World& w = b.world();
    w.armies[1][army::kSoldiers] = 5;
    w.armies[2][army::kSoldiers] = 5;
    // Moves are left over so that the turn does not pass to a computer lord after the battle.
    w.armies[1][army::kMovesLeft] = 2;
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(b.game(), 1, 2);
}

// Writes the result straight into the sides instead of striking: 1 wipes out the player, any other
// value the enemy. EndBattle runs the duel and its messages before it returns, so the hand and the
// expected dialogs must be set up first.
void EndWithSideWipedOut(SeededBattle& b, int wipedOut) {
    World& w = b.world();
    BattleSide& loser = wipedOut == 1 ? w.playerSide : w.enemySide;
    loser.counts[kSoldierKind] = 0;
    BattleSide& winner = wipedOut == 1 ? w.enemySide : w.playerSide;
    // Two of the five soldiers survive, so a count of 2 in the army later proves that the
    // survivors were written back.
    winner.counts[kSoldierKind] = 2;
    w.battleOver = true;
    EndBattle(b.game());
}

TEST(CastleDuelTest, AWonAssaultOnTheLastEnemyCastleConquersItAndWinsTheGame) {
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    // The positions must be set before StartCastleBattle, and both armies share the castle's
    // field; that makes this an assault.
    w.armies[1][army::kX] = w.armies[1][army::kY] = 9;  // the player storms lord 2's castle
    w.armies[2][army::kX] = w.armies[2][army::kY] = 9;
    DuelSeen seen;
    SettleDuels(b, true, &seen);
    StartCastleBattle(b);
    for (int i = 0; i < 5; ++i) b.port().Expect(Dialog::PictureMessage);  // Duel!, fight, Duel, Conquered!, Defeat!
    b.port().Expect(Dialog::GameOver);
    EndWithSideWipedOut(b, 2);
    EXPECT_TRUE(b.port().ScriptDone());
    EXPECT_FALSE(seen.heroCannotDie);
    // Seven titles: one from the start of the battle, the five picture messages and the game-over
    // dialog.
    EXPECT_EQ(Titles(b.port()), (std::vector<std::string>{"A battle!", "Duel!", "Ser Quint", "Duel", "Conquered!",
                                                          "Defeat!", "Victory!"}));
    EXPECT_EQ(b.port().dialogs[4].text, "You have conquered the castle of the House of Dawson!");
    EXPECT_EQ(b.port().dialogs[5].picture, "factionlogo_green.jpg");
    EXPECT_EQ(b.port().dialogs[5].text, "The House of Dawson has been defeated in the thornfeud!");
    EXPECT_EQ(w.field(9, 9)[field::kOwner], 1);
    EXPECT_EQ(w.lords[2][lord::kInPlay], 0);
    EXPECT_EQ(w.armies[2][army::kInPlay], 0);
    EXPECT_EQ(w.armies[1][army::kSoldiers], 2);
    EXPECT_TRUE(w.playerSide.duelUsed);
    EXPECT_TRUE(w.gameOver);
}

// The battle is won but the duel is lost. The castle and its lord stay, yet the defenders' losses
// stand: lord 2's army is left with 0 soldiers.
TEST(CastleDuelTest, ALostAssaultSendsThePlayerHomeAndTheEnemyKeepsItsCastle) {
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    w.armies[1][army::kX] = w.armies[1][army::kY] = 9;
    w.armies[2][army::kX] = w.armies[2][army::kY] = 9;
    DuelSeen seen;
    SettleDuels(b, false, &seen);
    StartCastleBattle(b);
    // No outcome message follows a lost assault, unlike a lost duel during a battle.
    for (int i = 0; i < 2; ++i) b.port().Expect(Dialog::PictureMessage);  // Duel!, fight
    EndWithSideWipedOut(b, 2);
    EXPECT_TRUE(b.port().ScriptDone());
    EXPECT_EQ(w.armies[1][army::kX], 2);
    EXPECT_EQ(w.armies[1][army::kY], 2);
    EXPECT_EQ(w.field(9, 9)[field::kOwner], 2);
    EXPECT_EQ(w.lords[2][lord::kInPlay], 1);
    EXPECT_EQ(w.armies[2][army::kSoldiers], 0);
    EXPECT_FALSE(w.gameOver);
}

// The battle is lost but the duel is won, so the castle holds although the player's army is
// written back with 0 soldiers.
TEST(CastleDuelTest, AWonDefenceSendsTheEnemyHomeAndThePlayerKeepsTheCastle) {
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    w.armies[1][army::kX] = w.armies[1][army::kY] = 2;  // lord 2 attacks the player's castle
    w.armies[2][army::kX] = w.armies[2][army::kY] = 2;
    DuelSeen seen;
    SettleDuels(b, true, &seen);
    StartCastleBattle(b);
    for (int i = 0; i < 3; ++i) b.port().Expect(Dialog::PictureMessage);  // Duel!, fight, Duel
    EndWithSideWipedOut(b, 1);
    EXPECT_TRUE(b.port().ScriptDone());
    // The panel flag was down in the assault duel, which is also fought from EndBattle, so here
    // castleDefenceDuel is what sets this.
    EXPECT_TRUE(seen.heroCannotDie);
    EXPECT_FALSE(w.castleDefenceDuel);
    EXPECT_EQ(w.field(2, 2)[field::kOwner], 1);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.armies[1][army::kSoldiers], 0);
    EXPECT_EQ(w.lords[1][lord::kInPlay], 1);
    EXPECT_FALSE(w.gameOver);
}

// Losing both the battle and the duel hands the field to lord 2 and takes the player's lord and
// army out of play, which ends the game.
TEST(CastleDuelTest, ALostDefenceLosesTheCastleAndTheGame) {
    SeededBattle b;
    World& w = b.world();
    SetUpHeroes(w);
    w.armies[1][army::kX] = w.armies[1][army::kY] = 2;
    w.armies[2][army::kX] = w.armies[2][army::kY] = 2;
    DuelSeen seen;
    SettleDuels(b, false, &seen);
    StartCastleBattle(b);
    for (int i = 0; i < 4; ++i) b.port().Expect(Dialog::PictureMessage);  // Duel!, fight, castle lost, Defeat!
    b.port().Expect(Dialog::GameOver);
    EndWithSideWipedOut(b, 1);
    EXPECT_TRUE(b.port().ScriptDone());
    EXPECT_EQ(Titles(b.port()), (std::vector<std::string>{"A battle!", "Duel!", "Ser Quint", "You lost your castle!",
                                                          "Defeat!", "Game lost!"}));
    // The flag has to come down after a lost defence as well, or a later duel would still count as
    // one.
    EXPECT_FALSE(w.castleDefenceDuel);
    EXPECT_EQ(w.field(2, 2)[field::kOwner], 2);
    EXPECT_EQ(w.lords[1][lord::kInPlay], 0);
    EXPECT_EQ(w.armies[1][army::kInPlay], 0);
    EXPECT_TRUE(w.gameOver);
}

// No duel here: the armies meet away from the castles. All 3 knights fall, one rises through the
// soul sacrifice and goes home to (2, 2) with the army, while the field goes to lord 2.
TEST(UndeadTest, RiseAlsoAfterALostBattleAndAreWrittenBackWithTheArmySentHome) {
    SeededBattle b;
    World& w = b.world();
    w.lords[1][lord::kSoulSacrifice] = 1;
    w.armies[1][army::kKnights] = 3;
    w.armies[2][army::kSoldiers] = 5;
    w.armies[1][army::kMovesLeft] = 2;  // the turn goes on after the battle: no computer lord moves
    b.port().Expect(Dialog::PictureMessage);
    StartBattle(b.game(), 1, 2);
    w.playerSide.counts[kKnightKind] = 0;
    w.battleOver = true;
    b.port().Expect(Dialog::PictureMessage);  // the soulstone
    EndBattle(b.game());
    EXPECT_EQ(b.port().dialogs.back().title, "Soulstone");
    EXPECT_EQ(w.armies[1][army::kKnights], 1);
    EXPECT_EQ(w.armies[1][army::kX], 2);
    EXPECT_EQ(w.field(5, 5)[field::kOwner], 2);
    // The sacrifice is used up by the one rising.
    EXPECT_EQ(w.lords[1][lord::kSoulSacrifice], 0);
}

}  // namespace
}  // namespace varnholt
