// The themes of duels, battles and bargains, entered through the site dispatcher and the end of a
// battle as the game does, with scripted draws and a hand that settles the fights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_end.h"
#include "battle/battle_fixture.h"
#include "events/sites.h"
#include "events/theme_bargains.h"
#include "events/theme_sites.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::ScriptedBattle;

// Theme records of the same scenario sit at different site numbers, so the tests can tell whether
// a victory touches just the site that was fought for.
constexpr int kSite = 3;
constexpr int kOtherSite = 6;

// Lord 1 is human, lord 2 a computer lord; both stand on site 3 at (5, 5), a theme site of the
// scenario each test picks.
struct ThemeFixture : ::testing::Test {
    // Declared before the references below because members are initialised in this order; each
    // reference points into the game that b owns.
    ScriptedBattle b;
    Game& game = b.game();
    World& w = b.world();
    Record& site = w.sites[kSite];
    Record& human = w.lords[1];
    Record& computer = w.lords[2];

    // The kind is negative, -1 for the first site of a theme; tests needing a further one
    // overwrite it with -2 or -3. The hero gets health so that a duel can be opened, and the army
    // one move.
    ThemeFixture() {
        site[site::kActive] = 1;
        site[site::kKind] = -1;
        site[site::kX] = 5;
        site[site::kY] = 5;
        w.hero(1)[hero::kBaseHealth] = 30;
        w.armies[1][army::kMovesLeft] = 1;
    }

    void Scenario(int32_t number) { w.scenarioSettings[kScenarioNumberSetting] = number; }
    // Goes through the site dispatcher rather than calling a theme's handler, so the scenario
    // number, the site's kind and the acting lord together decide what happens.
    void Enter(int l) {
        w.currentLord = l;
        EnterSiteField(game);
    }
    // The dungeon screen settles each fight; the fight's opening message comes first.
    void SettleFights(bool win) {
        // Runs while the dungeon screen is open and stands in for the whole fight: the opponent's
        // health alone tells the caller the outcome, 0 for a win and 7 for a loss. The duel flag
        // is sampled here because it may be cleared again once the fight is over.
        b.port().onModal[Screen::Dungeon] = [this, win] {
            fightsSeen += 1;
            duelFlagDuringFight = w.monsters[w.opponent()[opponent::kMonster]][monster::kDuelOpponent];
            w.opponent()[opponent::kHealth] = win ? 0 : 7;
        };
    }
    // A notice contributes its text and other dialogs their title, so one list shows the order of
    // everything that appeared. The list grows over the whole test unless the test clears it.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& d : b.test.port.dialogs) titles.push_back(d.kind == Dialog::Notice ? d.text : d.title);
        return titles;
    }
    const DialogRequest& Shown(std::size_t i) const { return b.test.port.dialogs.at(i); }
    // Fails when an expected dialog was not shown or a queued draw was not taken, which is how the
    // tests prove that a step happened at all.
    void ExpectAllUsed() {
        EXPECT_TRUE(b.port().ScriptDone());
        EXPECT_TRUE(b.random->Done());
    }

    int fightsSeen = 0;
    // Stays -1 until a fight has opened, so a test cannot mistake "no fight" for a cleared flag.
    int32_t duelFlagDuringFight = -1;
};

// ---- Orc camp (scenario 2) ----

struct ComputerOrcCase {
    int32_t honor, heroLevel, timer;
    bool joins;
};

TEST_F(ThemeFixture, ComputerLordTakesOrcsOnEveryVisitWhileItHasTheHonorWhateverTheTimer) {
    Scenario(2);
    site[site::kKind] = -3;  // the further camps work alike
    // The cases sit on both sides of the two limits: honor 10 is enough and 9 is not, hero level 6
    // is enough and 5 is not. Timers of 4 and 15 make no difference.
    const ComputerOrcCase cases[] = {
        {30, 6, 0, true}, {30, 6, 15, true}, {10, 8, 4, true}, {9, 8, 0, false}, {30, 5, 0, false}};
    for (const auto& c : cases) {
        computer[lord::kHonor] = c.honor;
        computer[lord::kHeroLevel] = c.heroLevel;
        site[site::kTimer] = c.timer;
        w.armies[2][army::kOtherTroops] = 0;
        int32_t expected = 0;
        for (int visit = 0; visit < 2; ++visit) {
            // Judged again from the current honor before each visit, since the visit before may
            // have spent some. With both visits joining, the draws 0 and 1 bring 2 and 3 orcs, so
            // 5 in total.
            const bool joins = c.joins && computer[lord::kHonor] >= 10;
            // The first number is the exclusive bound of the draw and the second its result. It is
            // queued just for visits that should succeed, as a leftover draw would fail the check
            // at the end.
            if (joins) b.random->Queue(4, visit);
            Enter(2);
            if (joins) expected += visit + 2;
        }
        EXPECT_EQ(w.armies[2][army::kOtherTroops], expected) << c.honor << " " << c.timer;
        // The troops are reset between cases but the unit type is not, so after a refusal it would
        // merely repeat what an earlier case left.
        if (c.joins) {
            EXPECT_EQ(w.armies[2][army::kOtherUnitType], 5);
        }
        // A computer lord's visit neither waits for the timer nor restarts it.
        EXPECT_EQ(site[site::kTimer], c.timer);
    }
    EXPECT_EQ(computer[lord::kHonor], 30);  // the last case took nothing
    ExpectAllUsed();
}

// First the chieftain is away, so the button is disabled and shows the remaining turns; then the
// timer reaches 0 and the same button starts the duel. Winning costs 10 honor, 25 down to 15, and
// sets the timer to 15.
TEST_F(ThemeFixture, ChieftainDuelIsOfferedOnlyWhileHeIsInTheCamp) {
    Scenario(2);
    human[lord::kHonor] = 25;
    site[site::kTimer] = 3;
    b.port().Expect(Dialog::Choice, 1);  // the disabled option cannot start a duel
    Enter(1);
    EXPECT_EQ(Shown(0).buttons.at(0), "No chieftain in the camp for 3 turns.");
    EXPECT_EQ(Shown(0).disabledButton, 1);
    EXPECT_EQ(fightsSeen, 0);

    site[site::kTimer] = 0;
    SettleFights(true);
    b.port().Expect(Dialog::Choice, 1);
    b.port().Expect(Dialog::PictureMessage);  // "Duel"
    b.port().Expect(Dialog::PictureMessage);  // the fight opens
    b.port().Expect(Dialog::PictureMessage);  // "Orcs"
    // The draw of 3 below the bound of 4 gives 3 + 2 = 5 orcs, the largest group.
    b.random->Queue(4, 3);
    Enter(1);
    // Index 1, because the refused visit above left its dialog at index 0 of the same list.
    EXPECT_EQ(Shown(1).buttons.at(0), "Duel orc chieftain to hire orcs (Level 6 monster, -10 honor)");
    EXPECT_EQ(Shown(1).disabledButton, 0);
    // The chieftain is written into monster 0 when the duel is prepared, so the name and level are
    // found there and not in a numbered entry of the table.
    EXPECT_EQ(w.monsterTexts.get(0, monster::kNameText), "Orc chieftain");
    EXPECT_EQ(w.monsters[0][monster::kLevel], 6);
    EXPECT_EQ(duelFlagDuringFight, 1);
    EXPECT_EQ(w.armies[1][army::kOtherTroops], 5);
    EXPECT_EQ(human[lord::kHonor], 15);
    EXPECT_EQ(site[site::kTimer], 15);
    EXPECT_EQ(Titles().back(), "Orcs");
    ExpectAllUsed();
}

// Honor 9 is refused before any fight, and honor 10 is enough to fight. The lost duel leaves the
// 10 honor untouched, so the price is paid on victory and not on the challenge. No draw is queued
// because a loss must not roll for orcs.
TEST_F(ThemeFixture, ChieftainDuelLostOrRefusedForHonorChangesNothing) {
    Scenario(2);
    SettleFights(false);
    human[lord::kHonor] = 9;
    b.port().Expect(Dialog::Choice, 1);
    b.port().Expect(Dialog::Notice);
    Enter(1);
    human[lord::kHonor] = 10;
    b.port().Expect(Dialog::Choice, 1);
    b.port().Expect(Dialog::PictureMessage);
    b.port().Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(Titles().at(1), "You do not have enough honor points!");
    EXPECT_EQ(fightsSeen, 1);
    EXPECT_EQ(human[lord::kHonor], 10);
    EXPECT_EQ(site[site::kTimer], 0);
    EXPECT_EQ(w.armies[1][army::kOtherTroops], 0);
    ExpectAllUsed();
}

// ---- Battles against a theme site and their victories ----

struct SiteBattleCase {
    // Troops, type, class and picture are what the neutral defenders should have once the attack
    // has been chosen.
    int32_t scenario;
    int answer;  // the option that attacks
    int32_t troops, type, unitClass, picture;
};

TEST_F(ThemeFixture, AttackedThemeSitesDefendWithTheirOwnArmies) {
    // The attack is the second option at the orc camp, where the first is the duel, and the first
    // option at the other two sites.
    const SiteBattleCase cases[] = {{2, 2, 14, 5, 1, 2}, {9, 1, 14, 7, 2, 3}, {13, 1, 24, 7, 2, 3}};
    for (const auto& c : cases) {
        Scenario(c.scenario);
        // The battle opened by the previous case is not ended in this test, so the turn state is
        // replaced and the move given back before the next site is entered.
        game.turn = TurnState{};
        w.armies[1][army::kMovesLeft] = 1;
        if (c.scenario == 13) b.port().Expect(Dialog::PictureMessage);  // the citadel is described first
        b.port().Expect(c.scenario == 2 ? Dialog::Choice : Dialog::TwoChoice, c.answer);
        b.port().Expect(Dialog::PictureMessage);  // the battle begins
        Enter(1);
        // The defenders of a site are kept in army 0, while the lords' armies start at 1.
        const Record& defender = w.armies[0];
        EXPECT_EQ(defender[army::kOtherTroops], c.troops) << c.scenario;
        EXPECT_EQ(defender[army::kOtherUnitType], c.type);
        EXPECT_EQ(defender[army::kOtherUnitClass], c.unitClass);
        EXPECT_EQ(w.enemySide.neutralPicture, c.picture);
        EXPECT_EQ(w.enemySide.eventSite, kSite);
        EXPECT_TRUE(BattleRunning(game));
    }
    // Index 2 is the graveyard's question: the orc camp used indexes 0 and 1 for its choice and
    // the start of its battle.
    EXPECT_EQ(Shown(2).buttons, (std::vector<std::string>{"Attack (+ 6 honor)", "Leave"}));
    ExpectAllUsed();
}

// The computer lord's visit must leave no trace: no dialog and no running battle, in both
// scenarios.
TEST_F(ThemeFixture, OnlyHumansMeetGraveyardsAndTheCitadel) {
    for (int32_t scenario : {9, 13}) {
        Scenario(scenario);
        Enter(2);
    }
    EXPECT_TRUE(b.port().dialogs.empty());
    EXPECT_FALSE(BattleRunning(game));
}

// Victory closes the graveyard but keeps its kind, so the record remains recognisable as a theme
// site while inactive. The reward raises honor from 4 to 10, the 6 that the attack button
// promises.
TEST_F(ThemeFixture, BeatenGraveyardGoesAloneAndMayRiseAgain) {
    Scenario(9);
    Record& other = w.sites[kOtherSite];
    // An identical second graveyard, moved to x = 7, shows that the victory does not spread to
    // sites of the same kind.
    other = site;
    other[site::kX] = 7;
    human[lord::kHonor] = 4;
    b.port().Expect(Dialog::PictureMessage);
    ThemeBattleWon(game, kSite);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Curse lifted!"});
    EXPECT_EQ(site[site::kActive], 0);
    EXPECT_EQ(site[site::kKind], -1);
    EXPECT_EQ(other[site::kActive], 1);
    EXPECT_EQ(human[lord::kHonor], 10);
    ExpectAllUsed();
}

TEST_F(ThemeFixture, DestroyedOrcCampIsWipedOut) {
    Scenario(2);
    site[site::kTimer] = 9;
    // The copy keeps the position (5, 5) as well, so the site number passed to the victory is the
    // one thing that separates the two camps.
    w.sites[kOtherSite] = site;
    b.port().Expect(Dialog::PictureMessage);
    ThemeBattleWon(game, kSite);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Orc camp destroyed!"});
    // Unlike the graveyard, the camp loses its whole record, including kind, position and the
    // timer of 9.
    EXPECT_EQ(site, Record{});
    EXPECT_EQ(w.sites[kOtherSite][site::kActive], 1);
    EXPECT_EQ(human[lord::kHonor], 6);
    ExpectAllUsed();
}

// The citadel's defenders are beaten: the battle ends and the sorcerer's duel decides the game.
struct CitadelCase {
    bool duelWon;
    int32_t shownScenario, unlockedScenarios, unlockedDifficulty, difficulty;
    std::vector<std::string> afterDuel;  // titles, or texts of notices
    int32_t expectScenarios, expectDifficulty;
};

TEST_F(ThemeFixture, CitadelStormedWinsTheGameOnlyWithTheSorcerersDuel) {
    const std::string newScenario = "Congratulations! A new scenario has become available!";
    const std::string newDifficulty = "Congratulations! A new difficulty level has become available!";
    // In the second case difficulty 9 was won with 3 unlocked, so 10 opens, but shown scenario 13
    // opens nothing beyond 12. In the third, scenario 11 and difficulty 10 are both the newest, so
    // they rise to 12 and 11. In the fourth, difficulty 12 stays where it is. A lost duel changes
    // neither.
    const std::vector<CitadelCase> cases = {
        {false, 13, 12, 3, 9, {}, 12, 3},
        {true, 13, 12, 3, 9, {"Princess Alina!", "Victory!", newDifficulty}, 12, 10},
        // A custom map with the citadel theme, shown as the newest scenario.
        {true, 11, 11, 10, 10, {"Princess Alina!", "Victory!", newScenario, newDifficulty}, 12, 11},
        {true, 13, 12, 12, 12, {"Princess Alina!", "Victory!"}, 12, 12},
    };
    for (const auto& c : cases) {
        // Winning ends the whole game and sets flags that would spoil the next case, so each one
        // gets its own game. The fixture supplies just the prepared site record.
        ScriptedBattle fresh;
        World& world = fresh.world();
        Game& g = fresh.game();
        world.sites[kSite] = site;
        world.hero(1)[hero::kBaseHealth] = 30;
        world.scenarioSettings[kScenarioNumberSetting] = 13;
        world.shownScenario = c.shownScenario;
        world.lords[1][lord::kDifficulty] = c.difficulty;
        world.armies[1][army::kSoldiers] = 4;
        g.general.unlockedScenarios = c.unlockedScenarios;
        g.general.unlockedDifficulty = c.unlockedDifficulty;
        // The captured world and case both outlive the EndBattle call that opens the dungeon, so
        // holding them by reference is sound within one pass.
        fresh.port().onModal[Screen::Dungeon] = [&world, &c] {
            world.opponent()[opponent::kHealth] = c.duelWon ? 0 : 3;
        };

        // These three titles appear whether the duel is won or lost; the case adds what should
        // follow them.
        std::vector<std::string> expected{"A battle!", "Evil sorcerer!", "\"Evil Sorcerer\""};
        expected.insert(expected.end(), c.afterDuel.begin(), c.afterDuel.end());
        // The dialog kind is derived from the title, so the script and the later comparison come
        // from one list. The script must be complete before StartSiteBattle, which already shows
        // "A battle!".
        for (const auto& title : expected)
            fresh.port().Expect(title == "Victory!"                    ? Dialog::GameOver
                                : title.starts_with("Congratulations") ? Dialog::Notice
                                                                       : Dialog::PictureMessage);
        // Picture 3, 24 troops, type 7 and class 2 are the same defenders that an attack through
        // the site screen produces for scenario 13.
        StartSiteBattle(g, kSite, 3, 24, 7, 2);
        world.armies[1][army::kMovesLeft] = 1;  // keeps the turn with the player after the battle
        world.enemySide.counts = {};            // the skeletons have fallen
        // The battle is marked as over with no enemies left and the player's soldiers still
        // standing; EndBattle then leads on to the sorcerer's duel by itself.
        world.battleOver = true;
        EndBattle(g);

        std::vector<std::string> titles;
        for (const auto& d : fresh.port().dialogs) titles.push_back(d.kind == Dialog::Notice ? d.text : d.title);
        EXPECT_EQ(titles, expected) << c.duelWon;
        // Beating the defenders is not enough: after a lost duel the citadel stays active and the
        // game goes on.
        EXPECT_EQ(world.sites[kSite][site::kActive], c.duelWon ? 0 : 1);
        EXPECT_EQ(world.gameOver, c.duelWon);
        EXPECT_EQ(world.campaignClosedByGameEnd, c.duelWon);
        EXPECT_EQ(fresh.port().closedScreens.empty(), !c.duelWon);
        EXPECT_EQ(g.general.unlockedScenarios, c.expectScenarios);
        EXPECT_EQ(g.general.unlockedDifficulty, c.expectDifficulty);
        EXPECT_EQ(world.monsters[0][monster::kLevel], 10);
        EXPECT_TRUE(fresh.port().ScriptDone());
    }
}

// ---- Arena Of Kings (scenario 4) ----

struct ArenaOfferCase {
    // The rank is the lord's theme counter; 3 reads as Expert and 8 as Grand Champion.
    int32_t timer, rank;
    std::string button;
    int disabled;
    std::string textEnd;
};

TEST_F(ThemeFixture, ArenaOffersAFightOnlyWhenTheGamesAreReadyAndTheRankIsBelowGrandChampion) {
    Scenario(4);
    // In the last case both reasons apply, and the text about the coming games takes precedence
    // over the one about having nobody left to challenge.
    const ArenaOfferCase cases[] = {
        {2, 3, "Fight (Rank: Expert)", 1, "The next games are going to start soon (2 turns)"},
        {0, 8, "Fight (Rank: Grand Champion)", 1, "Except for the other lords there is nobody you can challenge!"},
        {1, 8, "Fight (Rank: Grand Champion)", 1, "The next games are going to start soon (1 turns)"},
    };
    for (const auto& c : cases) {
        site[site::kTimer] = c.timer;
        human[lord::kThemeCounter] = c.rank;
        b.port().Expect(Dialog::TwoChoice, 1);  // a click on the disabled button
        Enter(1);
        const DialogRequest& d = b.test.port.dialogs.back();
        EXPECT_EQ(d.buttons.at(0), c.button);
        EXPECT_EQ(d.disabledButton, c.disabled);
        EXPECT_TRUE(d.text.ends_with(c.textEnd)) << d.text;
        EXPECT_EQ(site[site::kTimer], c.timer);
        EXPECT_EQ(human[lord::kThemeCounter], c.rank);
    }
    EXPECT_EQ(fightsSeen, 0);
    ExpectAllUsed();
}

TEST_F(ThemeFixture, ArenaFightWonAdvancesTheRankForItsPrize) {
    Scenario(4);
    SettleFights(true);
    human[lord::kThemeCounter] = 2;
    human[lord::kGold] = 100;
    // The sole candidate: rank 2 meets monsters of level 5, three above the rank. Class 2 weighs
    // 50, so the draw below has the bound 50.
    w.monsters[12][monster::kPresent] = 1;
    w.monsters[12][monster::kLevel] = 5;
    w.monsters[12][monster::kEncounterClass] = 2;
    b.port().Expect(Dialog::TwoChoice, 1);
    b.port().Expect(Dialog::PictureMessage);  // the games begin
    b.port().Expect(Dialog::PictureMessage);  // the fight opens
    b.port().Expect(Dialog::PictureMessage);  // "You won!"
    b.random->Queue(50, 49);
    Enter(1);
    EXPECT_EQ(Shown(0).disabledButton, 0);
    EXPECT_EQ(Shown(0).text,
              "This is the \"Arena of Kings\". The arena is known in the whole realm for the bloody gladiator games "
              "celebrated every month. The games are ready to start. Do you want to compete?");
    // The sign-up still names the old rank, 2, while the message after the victory names the new
    // one, 3.
    EXPECT_EQ(Shown(1).text.substr(0, 32), "You sign up as a \"Gladiator\". Th");
    EXPECT_EQ(w.opponent()[opponent::kMonster], 12);
    EXPECT_EQ(duelFlagDuringFight, 1);
    // Monster 12 is an ordinary entry of the table, so the duel flag set for this fight has to be
    // gone afterwards.
    EXPECT_EQ(w.monsters[12][monster::kDuelOpponent], 0);
    EXPECT_EQ(site[site::kTimer], 6);
    EXPECT_EQ(human[lord::kThemeCounter], 3);
    // The prize is 375 gold times the new rank: 3 * 375 = 1125.
    EXPECT_EQ(human[lord::kGold], 100 + 3 * 375);
    EXPECT_EQ(Shown(3).text,
              "Congratulations! You won the arena fight! You advance to the rank of Expert. You get the prize of "
              "1125 gold!");
    ExpectAllUsed();
}

struct ComputerArenaCase {
    int32_t timer, rank;
    int32_t expectRank, expectGold, expectTimer;
};

TEST_F(ThemeFixture, ComputerLordClimbsPastTheTopRankWithoutFurtherPrizes) {
    Scenario(4);
    // Rank 7 becomes 8 and earns 8 * 375 = 3000. From 8 the lord still climbs to 9 and restarts
    // the timer, but without gold. At 9 nothing moves, not even the timer, and with 3 turns left
    // the visit has no effect.
    const ComputerArenaCase cases[] = {
        {0, 0, 1, 375, 6}, {0, 7, 8, 3000, 6}, {0, 8, 9, 0, 6}, {0, 9, 9, 0, 0}, {3, 2, 2, 0, 3},
    };
    for (const auto& c : cases) {
        site[site::kTimer] = c.timer;
        computer[lord::kThemeCounter] = c.rank;
        computer[lord::kGold] = 0;
        Enter(2);
        EXPECT_EQ(computer[lord::kThemeCounter], c.expectRank) << c.rank;
        EXPECT_EQ(computer[lord::kGold], c.expectGold) << c.rank;
        EXPECT_EQ(site[site::kTimer], c.expectTimer) << c.rank;
    }
    EXPECT_TRUE(b.port().dialogs.empty());
}

// Monsters of level 5 for rank 2: 4 (class 1, weight 200), 7 (class 3, weight 5), 9 (class 2, weight 50).
struct ArenaDrawCase {
    int32_t draw;
    int expected;
};

TEST_F(ThemeFixture, ArenaOpponentIsDrawnByEncounterClassWeight) {
    auto monster = [&](int m, int32_t level, int32_t encounterClass, int32_t present = 1) {
        w.monsters[m][monster::kPresent] = present;
        w.monsters[m][monster::kLevel] = level;
        w.monsters[m][monster::kEncounterClass] = encounterClass;
    };
    monster(2, 4, 1);
    monster(4, 5, 1);
    monster(5, 5, 1, 0);  // not present
    monster(7, 5, 3);
    monster(9, 5, 2);
    // Each pair of draws marks the ends of one range: 0 to 199 belongs to monster 4, 200 to 204 to
    // monster 7 and 205 to 254 to monster 9. Monster 2 has the wrong level, and neither it nor the
    // absent monster 5 takes a share.
    const ArenaDrawCase cases[] = {{0, 4}, {199, 4}, {200, 7}, {204, 7}, {205, 9}, {254, 9}};
    for (const auto& c : cases) {
        // The bound is the sum of the weights that count: 200 + 5 + 50 = 255.
        b.random->Queue(255, c.draw);
        EXPECT_EQ(DrawArenaOpponent(game, 2), c.expected) << c.draw;
    }
    EXPECT_EQ(DrawArenaOpponent(game, 5), 0);  // nobody of level 8: no draw, monster 0
    ExpectAllUsed();
}

// ---- The Eldest (scenario 10) ----

TEST_F(ThemeFixture, RingOfKingsIsSoldOnceForIronAndGems) {
    // The ring costs 30 iron and 10 gems. With 29 iron the human may press the button but gets a
    // notice and keeps everything; with 35 the purchase leaves 5 iron and no gems, and closes the
    // site.
    Scenario(10);
    computer[lord::kIron] = 30;
    computer[lord::kGems] = 9;
    Enter(2);  // a gem short: nothing happens
    EXPECT_TRUE(b.port().dialogs.empty());

    human[lord::kIron] = 29;
    human[lord::kGems] = 10;
    b.port().Expect(Dialog::TwoChoice, 1);
    b.port().Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(Titles().back(), "You do not have enough iron!");
    EXPECT_EQ(human[lord::kThemeCounter], 0);

    human[lord::kIron] = 35;
    b.port().Expect(Dialog::TwoChoice, 1);
    b.port().Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(Titles().back(), "Ring Of Kings");
    EXPECT_EQ(human[lord::kIron], 5);
    EXPECT_EQ(human[lord::kGems], 0);
    EXPECT_EQ(human[lord::kThemeCounter], 1);
    EXPECT_EQ(site[site::kActive], 0);
    ExpectAllUsed();
}

TEST_F(ThemeFixture, ComputerLordBuyingTheRingIsAnnouncedWithItsLogo) {
    Scenario(10);
    computer[lord::kIron] = 40;
    computer[lord::kGems] = 10;
    b.port().Expect(Dialog::PictureMessage);
    Enter(2);
    EXPECT_EQ(Shown(0).picture, "factionlogo_green.jpg");
    EXPECT_EQ(Shown(0).title, "\"Ring Of Kings\"");
    EXPECT_EQ(computer[lord::kIron], 10);
    EXPECT_EQ(computer[lord::kGems], 0);
    EXPECT_EQ(computer[lord::kThemeCounter], 1);
    // A site that is no longer active is not found by its position either, so a later arrival
    // meets an empty field.
    EXPECT_EQ(SiteAt(w, 5, 5), 0);
    ExpectAllUsed();
}

TEST_F(ThemeFixture, ThemeSitesOfOtherKindsDoNotReactInSingleSiteThemes) {
    // The computer lord could afford the ring, so its silence in scenario 10 must come from the
    // site's kind and not from a lack of iron or gems.
    site[site::kKind] = -2;
    computer[lord::kIron] = 40;
    computer[lord::kGems] = 10;
    for (int32_t scenario : {4, 10, 13}) {
        Scenario(scenario);
        Enter(1);
        Enter(2);
    }
    EXPECT_TRUE(b.port().dialogs.empty());
    EXPECT_EQ(computer[lord::kThemeCounter], 0);
}

// ---- The demons' reward (scenario 11) ----

struct DemonsCase {
    int32_t draw;
    std::string title;  // of the reward's message, or "" for the item
    int32_t gold, nightscares;
};

TEST_F(ThemeFixture, DemonsRewardEveryPillageButAnnounceTheAllianceOnce) {
    Scenario(11);
    human[lord::kHeroLevel] = 3;
    // An Epic item, rarity 1, of level 4 suits a hero of level 3. Being the only candidate, it
    // makes the second draw one with the bound 1.
    w.items[8][item::kPresent] = 1;
    w.items[8][item::kRarity] = 1;
    w.items[8][item::kLevel] = 4;
    // The draws lie on the borders of the three rewards: up to 30 an item, 31 to 60 gold, and from
    // 61 troops.
    const DemonsCase cases[] = {
        {30, "", 0, 0}, {31, "Gold!", 10000, 0}, {60, "Gold!", 10000, 0}, {61, "Demonic army!", 0, 2}};
    bool first = true;
    for (const auto& c : cases) {
        human[lord::kGold] = 0;
        w.armies[1][army::kOtherTroops] = 0;
        // The recorded dialogs and screens are cleared so that the checks see this reward alone;
        // the theme counter is left, because it remembers that the alliance was announced.
        b.test.port.dialogs.clear();
        b.test.port.modalScreens.clear();
        b.random->Queue(100, c.draw);
        if (c.title.empty()) b.random->Queue(1, 0);
        b.port().Expect(Dialog::PictureMessage);  // "Demons!"
        if (!c.title.empty()) b.port().Expect(Dialog::PictureMessage);
        if (first) b.port().Expect(Dialog::PictureMessage);  // "Alliance!"
        DemonsPillageReward(game);

        std::vector<std::string> titles{"Demons!"};
        if (!c.title.empty()) titles.push_back(c.title);
        if (first) titles.push_back("Alliance!");
        EXPECT_EQ(Titles(), titles) << c.draw;
        EXPECT_EQ(human[lord::kGold], c.gold);
        EXPECT_EQ(w.armies[1][army::kOtherTroops], c.nightscares);
        if (c.nightscares > 0) {
            EXPECT_EQ(w.armies[1][army::kOtherUnitType], 10);
        }
        // The item has no message of its own but opens a modal screen, while gold and troops use a
        // message and open none.
        EXPECT_EQ(b.test.port.modalScreens.size(), c.title.empty() ? 1u : 0u);
        if (c.title.empty()) {
            EXPECT_EQ(game.itemScreens.item, 8);
        }
        EXPECT_EQ(human[lord::kThemeCounter], 1);
        first = false;
    }
    ExpectAllUsed();
}

TEST_F(ThemeFixture, DemonsOfferTheFirstItemWhenNoEpicItemFitsAndIgnoreComputerLords) {
    Scenario(11);
    human[lord::kHeroLevel] = 3;
    w.items[1][item::kPresent] = 1;
    w.items[8][item::kPresent] = 1;
    w.items[8][item::kRarity] = 2;  // Rare, not Epic
    w.items[8][item::kLevel] = 4;
    // The reward goes to the current lord, so the test switches that directly instead of entering
    // a site.
    w.currentLord = 2;
    DemonsPillageReward(game);
    EXPECT_TRUE(b.port().dialogs.empty());

    w.currentLord = 1;
    human[lord::kThemeCounter] = 1;  // allied against already
    // Draw 0 selects the item reward. No second draw is queued, because without a fitting Epic
    // item there is nothing to choose from and item 1 is offered.
    b.random->Queue(100, 0);
    b.port().Expect(Dialog::PictureMessage);
    DemonsPillageReward(game);
    EXPECT_EQ(game.itemScreens.item, 1);
    EXPECT_EQ(w.heroLord, 1);
    ExpectAllUsed();
}

}  // namespace
}  // namespace varnholt
