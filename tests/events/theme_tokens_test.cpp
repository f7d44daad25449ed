/*
 * Plays the scenario themes in which a lord gathers tokens, counted in its theme counter, and
 * spends them at theme sites. Finds are rolled through RollTokenThemeFind or the dungeon's own
 * calls, and visits go straight to EnterTokenThemeSite. Draws and dialog answers are scripted
 * beforehand in the order in which the game consumes them, and a hook on the dungeon screen
 * settles duels. Tests often visit one site several times, so the timer, counters and positions
 * left by one visit are the starting point of the next unless they are reset.
 */
#include "events/theme_tokens.h"
#include "dungeon/combat.h"
#include "events/sites.h"
#include "events/theme_sites.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace varnholt {
namespace {

using testing::ScriptedRandom;
using testing::TestGame;

constexpr int kSite = 3;
// The entry after it is given level 9 and serves as the strongest monster that is not yet a boss.
constexpr int kBoss = 7;  // a level-10 monster of the table

// Lord 1 is human, lord 2 a computer lord at the hardest difficulty (find bound 100); both armies stand
// on theme site 3 at (5, 5), castles at (1, 1) and (9, 9). Draws come from a script.
struct TokenThemes : ::testing::Test {
    // The order of these members matters: the reference is taken before ownership moves into the
    // game. Moving the pointer does not move the object, so the reference stays valid for queuing
    // draws.
    std::unique_ptr<ScriptedRandom> owned = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *owned;
    TestGame t{std::move(owned)};
    World& w = t.game.world;
    Record& site = w.sites[kSite];

    TokenThemes() {
        site[site::kActive] = 1;
        site[site::kKind] = -1;
        site[site::kX] = 5;
        site[site::kY] = 5;
        for (int l : {1, 2}) {
            w.lords[l][lord::kInPlay] = 1;
            w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
            w.lords[l][lord::kCastleX] = l == 1 ? 1 : 9;
            w.lords[l][lord::kCastleY] = l == 1 ? 1 : 9;
            w.armies[l][army::kX] = 5;
            w.armies[l][army::kY] = 5;
            w.armies[l][army::kMovesLeft] = 3;
        }
        w.lords[2][lord::kDifficulty] = 12;
        w.monsters[kBoss][monster::kLevel] = 10;
        w.monsters[kBoss + 1][monster::kLevel] = 9;
    }

    Record& Lord(int l) { return w.lords[l]; }
    void Scenario(int32_t number) { w.scenarioSettings[kScenarioNumberSetting] = number; }
    // Passes the site number directly, so a visit works even when the army has been sent elsewhere
    // by an earlier step.
    void Enter(int l) {
        w.currentLord = l;
        EnterTokenThemeSite(t.game, kSite);
    }
    void Slain(int monsterNumber) { w.opponent()[opponent::kMonster] = monsterNumber; }
    std::string LastText() const { return t.port.dialogs.empty() ? "" : t.port.dialogs.back().text; }
};

// One roll of a theme find, by scenario, finder and draw.
TEST_F(TokenThemes, FindsFollowTheirScenarioCondition) {
    struct Case {
        int32_t scenario;
        int finder;
        int32_t tokens;
        int slain;  // the human's opponent; a computer lord's boss is its hero level 8
        int32_t heroLevel;
        int32_t draw;  // -1: no draw expected
        int32_t expected;
        const char* title;  // the human's message, "" for none
    };
    // The find limits are inclusive: a computer lord gets a vial with 25 but not 26, an egg of
    // scenario 1 comes with 10 but not 11, and one at the altar with 5 but not 6. Computer lords
    // need hero level 8 for a vial, where a human needs a slain level-10 monster.
    const Case cases[] = {
        {6, 1, 0, kBoss, 1, 99, 1, "Blood vials!"},  // a human always gets the vial of a boss
        {6, 1, 0, kBoss + 1, 1, 0, 0, ""},           // level 9 is no boss
        {6, 2, 0, 0, 8, 25, 1, ""},                  // a computer lord by its draw
        {6, 2, 0, 0, 8, 26, 0, ""},
        {6, 2, 0, 0, 7, 0, 0, ""},  // below the top level no boss
        {12, 1, 2, kBoss, 1, 99, 3, "Vial!"},
        {12, 1, 2, kBoss + 1, 1, 0, 2, ""},
        {1, 1, 4, 0, 1, 10, 5, "Dragon eggs!"},
        {1, 1, 4, 0, 1, 11, 4, ""},
        {1, 1, 5, 0, 1, 0, 5, ""},  // never a sixth egg
        {1, 2, 5, 0, 8, 0, 5, ""},
        {8, 1, 9, 0, 1, 5, 10, "Dragon eggs!"},  // no limit at the altar
        {8, 2, 40, 0, 1, 5, 41, ""},
        {8, 1, 9, 0, 1, 6, 9, ""},
        {0, 1, 0, kBoss, 1, -1, 0, ""},  // the theme has ended: no roll at all
        {5, 1, 0, kBoss, 1, -1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.scenario) + ", lord " + std::to_string(c.finder) + ", draw " +
                     std::to_string(c.draw));
        t.port.dialogs.clear();
        Scenario(c.scenario);
        Lord(c.finder)[lord::kThemeCounter] = c.tokens;
        Lord(c.finder)[lord::kHeroLevel] = c.heroLevel;
        Slain(c.slain);
        // A draw is queued even for cases that cannot succeed, such as a level-9 opponent or a
        // sixth egg. The roll is thus taken before the conditions are judged, and moving it behind
        // them would shift the sequence of later draws.
        if (c.draw >= 0) random.Queue(100, c.draw);
        if (*c.title) t.port.Expect(Dialog::PictureMessage);
        RollTokenThemeFind(t.game, c.finder);
        EXPECT_TRUE(random.Done());
        EXPECT_EQ(Lord(c.finder)[lord::kThemeCounter], c.expected);
        EXPECT_EQ(t.port.dialogs.empty() ? "" : t.port.dialogs.back().title, c.title);
    }
}

TEST_F(TokenThemes, ComputerDrawsAgainstTheBoundOfItsDifficulty) {
    // From difficulty 2 to 12 the bound is 220 - 10 * difficulty, so 3 gives 190 and 7 gives 150.
    // Difficulties 0 and 1 share 250, and values outside the range fall back to 100. A larger
    // bound makes the low draws that count as finds rarer.
    const std::pair<int32_t, int32_t> bounds[] = {{0, 250},  {1, 250},  {2, 200},  {3, 190}, {7, 150},
                                                  {11, 110}, {12, 100}, {13, 100}, {-1, 100}};
    Scenario(8);
    for (auto [difficulty, bound] : bounds) {
        Lord(2)[lord::kDifficulty] = difficulty;
        // The highest possible draw finds nothing at the altar, so no dialog needs to be scripted;
        // the test is about the bound alone.
        random.Queue(bound, bound - 1);
        RollTokenThemeFind(t.game, 2);
    }
    EXPECT_TRUE(random.Done());
}

TEST_F(TokenThemes, EveryWonDungeonFightRollsBeforeItsTreasure) {
    Scenario(6);
    w.currentLord = 1;
    w.heroLord = 1;
    w.hero(1)[hero::kHealth] = 10;
    // The opponent and its health are set anew for each fight, and each takes one draw. Three
    // bosses therefore yield three vials, with nothing held back because one is already owned.
    for (int fight = 0; fight < 3; ++fight) {
        Slain(kBoss);
        w.opponent()[opponent::kHealth] = 0;
        random.Queue(100, 50);
        t.port.Expect(Dialog::PictureMessage);
        CollectRoomTreasure(t.game);
    }
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 3);
    EXPECT_EQ(t.port.dialogs.back().text, "You have found a blood vial! Bring it to one of the Cauldrons Of Doom!");
}

TEST_F(TokenThemes, HumanFindsTheBowThroughTheTreasureScreen) {
    Scenario(7);
    Slain(kBoss);
    random.Queue(100, 10);
    t.port.Expect(Dialog::PictureMessage);
    RollTokenThemeFind(t.game, 1);
    EXPECT_EQ(t.port.dialogs.back().title, "\"Bow Of Tir Elgire\"");
    EXPECT_EQ(t.port.dialogs.back().picture, "m1_bow_demon.jpg");
    EXPECT_EQ(t.port.modalScreens.back(), Screen::ItemTreasure);
    // The bow's record is written by the find itself, as the test puts nothing into the item table
    // beforehand.
    EXPECT_EQ(t.game.itemScreens.item, kBowItem);
    EXPECT_EQ(w.items[kBowItem][item::kKind], 2);
    EXPECT_EQ(w.items[kBowItem][item::kDamageQuality], 4);
    EXPECT_EQ(w.itemTexts.get(kBowItem, item::kPictureText), "m1_bow_demon");
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 1);

    // While any hero carries it, nobody finds it again.
    w.backpacks[3][backpack::kFirstSlotRecord + 4][backpack::kOccupied] = 1;
    // Draw 0 would be good enough for a find, and the boss from above is still the opponent, so
    // the carried bow is the reason for the refusal. The draw is consumed all the same.
    random.Queue(100, 0);
    RollTokenThemeFind(t.game, 1);
    Lord(2)[lord::kHeroLevel] = 8;
    random.Queue(100, 0);
    RollTokenThemeFind(t.game, 2);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 1);
    EXPECT_EQ(Lord(2)[lord::kThemeCounter], 0);

    // Once it is gone from every backpack a computer lord may find it; the human hears of it.
    w.backpacks[3][backpack::kFirstSlotRecord + 4][backpack::kOccupied] = 0;
    random.Queue(100, 3);
    t.port.Expect(Dialog::PictureMessage);
    RollTokenThemeFind(t.game, 2);
    EXPECT_EQ(Lord(2)[lord::kThemeCounter], 1);
    EXPECT_EQ(t.port.dialogs.back().picture, "factionlogo_green.jpg");
    EXPECT_EQ(t.port.dialogs.back().text,
              "Oh no! One of your enemies has found the mighty bow and can command the elves!");
}

// Five eggs bring 10000 gold on top of the 100 and set the scenario number to 0, which switches
// the theme's rules off. The eggs themselves are not taken away.
TEST_F(TokenThemes, ComputerWithFiveEggsEndsTheDragonThemeForGood) {
    Scenario(1);
    Lord(2)[lord::kThemeCounter] = 5;
    Lord(2)[lord::kGold] = 100;
    t.port.Expect(Dialog::PictureMessage);
    Enter(2);
    EXPECT_EQ(ScenarioNumber(w), 0);
    EXPECT_EQ(site[site::kActive], 0);
    EXPECT_EQ(Lord(2)[lord::kGold], 10100);
    EXPECT_EQ(Lord(2)[lord::kThemeCounter], 5);
    EXPECT_EQ(t.port.dialogs.back().picture, "factionlogo_green.jpg");
    EXPECT_EQ(t.port.dialogs.back().title, "Dragonhoard!");

    // No further finds and no site rule: nothing is drawn, nothing shown.
    Slain(kBoss);
    RollTokenThemeFind(t.game, 1);
    DungeonThemeFind(t.game, 2);
    // The site is made active again so that the silence of the next visit can come from the ended
    // theme and not from a closed site.
    site[site::kActive] = 1;
    Enter(1);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 0);
    EXPECT_EQ(t.port.dialogs.size(), 1u);
}

TEST_F(TokenThemes, TopLevelComputerFightsTheDragon) {
    Scenario(1);
    Lord(2)[lord::kHeroLevel] = 8;
    w.backpacks[2][backpack::kFirstSlotRecord + 1][backpack::kOccupied] = 1;
    w.backpacks[2][backpack::kFirstSlotRecord + 1][backpack::kItem] = 12;
    // Bound 100, and the hero wins below 50: 50 loses and 49 wins. Defeat empties the backpack and
    // sends the army home to (9, 9), but leaves the theme running for another try.
    random.Queue(100, 50);  // the dragon wins
    Enter(2);
    EXPECT_EQ(ScenarioNumber(w), 1);
    EXPECT_EQ(w.backpacks[2][backpack::kFirstSlotRecord + 1][backpack::kOccupied], 0);
    EXPECT_EQ(w.armies[2][army::kX], 9);
    EXPECT_EQ(w.armies[2][army::kY], 9);

    random.Queue(100, 49);  // the hero wins
    t.port.Expect(Dialog::PictureMessage);
    Enter(2);
    EXPECT_EQ(ScenarioNumber(w), 0);
    EXPECT_EQ(LastText(),
              "Oh no! One of your enemies has killed the mighty dragon, cleared the way and found 10.000 "
              "gold coins in the dragonshoard!");

    // The victory above ended the theme and closed the site, so both have to be restored before
    // the case without eggs or top level can mean anything.
    Scenario(1);
    site[site::kActive] = 1;
    Lord(2)[lord::kHeroLevel] = 7;  // neither eggs nor the top level: nothing happens
    Enter(2);
    EXPECT_EQ(site[site::kActive], 1);
}

TEST_F(TokenThemes, HumanAtTheDragonPass) {
    Scenario(1);
    // Fleeing: home to the castle, the turn is over.
    t.port.Expect(Dialog::PictureMessage);
    // Answer 2 declines the fight. The flight moves the army to the castle at (1, 1) and takes the
    // moves that were left.
    t.port.Expect(Dialog::Question, 2);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(t.port.dialogs[1].text, "Do you wish to fight the dragon (Level 10 (!) monster)?");
    EXPECT_EQ(LastText(),
              "Your men are so afraid about the dragon they do not stop until you have reached your castle.");
    EXPECT_EQ(w.armies[1][army::kX], 1);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);

    // A lost duel changes nothing here.
    w.armies[1][army::kMovesLeft] = 3;
    // The dungeon screen is replaced by its result: remaining health means that the dragon won.
    // The hero is neither sent home nor robbed of moves, in contrast to fleeing and to a computer
    // lord's defeat.
    t.port.onModal[Screen::Dungeon] = [&] { w.opponent()[opponent::kHealth] = 5; };
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::Question, 1);
    t.port.Expect(Dialog::PictureMessage);  // the fight's "You are attacked!"
    Enter(1);
    EXPECT_EQ(w.monsterTexts.get(0, monster::kNameText), "Ancient dragon");
    EXPECT_EQ(w.monsters[0][monster::kLevel], 10);
    EXPECT_EQ(w.monsters[0][monster::kVoice], 6);
    EXPECT_EQ(ScenarioNumber(w), 1);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 3);

    // A won duel takes the hoard and ends the turn.
    t.port.onModal[Screen::Dungeon] = [&] { w.opponent()[opponent::kHealth] = 0; };
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::Question, 1);
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().title, "Dragonhoard");
    EXPECT_EQ(Lord(1)[lord::kGold], 10000);
    EXPECT_EQ(ScenarioNumber(w), 0);
    EXPECT_EQ(site[site::kActive], 0);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);
}

TEST_F(TokenThemes, HumanWithFiveEggsCalmsTheDragonAndKeepsThem) {
    Scenario(1);
    Lord(1)[lord::kThemeCounter] = 5;
    // Two messages and no question: with five eggs the duel is not offered at all, and the hoard
    // is paid at once. The turn ends just as after a won duel.
    t.port.Expect(Dialog::PictureMessage);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(t.port.dialogs[1].picture, "m1_dragontreasure.jpg");
    EXPECT_EQ(Lord(1)[lord::kGold], 10000);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 5);
    EXPECT_EQ(ScenarioNumber(w), 0);
    EXPECT_EQ(w.armies[1][army::kMovesLeft], 0);
}

// The river (7) and the altar (8) with 5 honor and one token: a computer lord pays anyway, a human
// is refused.
TEST_F(TokenThemes, OnlyComputerLordsGoBelowZeroHonorForTheirTroops) {
    struct Case {
        int32_t scenario;
        int32_t troops;
        int32_t unitType;
        int32_t unitClass;
        // The river leaves its token in place, since the bow is kept, while the altar uses up an
        // egg.
        int32_t tokensAfter;
    };
    // Scenario 7 brings 3 troops of type 8 and scenario 8 one of type 9. Both cost 10 honor, which
    // takes the computer lord from 5 to -5.
    for (const Case& c : {Case{7, 3, 8, 3, 1}, Case{8, 1, 9, 2, 0}}) {
        SCOPED_TRACE(c.scenario);
        Scenario(c.scenario);
        for (int l : {1, 2}) {
            Lord(l)[lord::kHonor] = 5;
            Lord(l)[lord::kThemeCounter] = 1;
            w.armies[l][army::kOtherTroops] = 0;
        }
        // The human needs the bow in the backpack. The computer lord is given none, so its theme
        // counter is what admits it.
        w.backpacks[1][backpack::kFirstSlotRecord + 2][backpack::kOccupied] = 1;  // the human has the bow
        site[site::kTimer] = 0;
        Enter(2);
        EXPECT_EQ(Lord(2)[lord::kHonor], -5);
        EXPECT_EQ(Lord(2)[lord::kThemeCounter], c.tokensAfter);
        EXPECT_EQ(w.armies[2][army::kOtherTroops], c.troops);
        EXPECT_EQ(w.armies[2][army::kOtherUnitType], c.unitType);
        EXPECT_EQ(w.armies[2][army::kOtherUnitClass], c.unitClass);
        EXPECT_EQ(site[site::kTimer], 15);

        Enter(2);  // closed now
        EXPECT_EQ(w.armies[2][army::kOtherTroops], c.troops);

        // The computer lord's visit closed the site for 15 turns. Without this reset the human
        // would meet a disabled button and not the refusal for lack of honor.
        site[site::kTimer] = 0;
        t.port.Expect(Dialog::TwoChoice, 1);
        t.port.Expect(Dialog::Notice);
        Enter(1);
        EXPECT_EQ(LastText(), kNotEnoughHonor);
        EXPECT_EQ(Lord(1)[lord::kHonor], 5);
        EXPECT_EQ(w.armies[1][army::kOtherTroops], 0);

        // Exactly 10 is enough and leaves 0; this is the lowest honor with which a human can pay.
        Lord(1)[lord::kHonor] = 10;
        t.port.Expect(Dialog::TwoChoice, 1);
        t.port.Expect(Dialog::PictureMessage);
        Enter(1);
        EXPECT_EQ(Lord(1)[lord::kHonor], 0);
        EXPECT_EQ(w.armies[1][army::kOtherTroops], c.troops);

        // Closed: the first button shows the turns left and cannot be pressed.
        Lord(1)[lord::kThemeCounter] = 1;
        t.port.Expect(Dialog::TwoChoice, 1);
        Enter(1);
        EXPECT_EQ(t.port.dialogs.back().disabledButton, 1);
        EXPECT_NE(t.port.dialogs.back().buttons[0].find("(15 turns left)"), std::string::npos);
        EXPECT_EQ(w.armies[1][army::kOtherTroops], c.troops);
    }
}

TEST_F(TokenThemes, HumanWithoutTheBowIsDeniedTheArchers) {
    Scenario(7);
    Lord(1)[lord::kHonor] = 50;
    // The timer is running, yet the label shows the price as usual: the turns left are revealed
    // just to a human who carries the bow.
    site[site::kTimer] = 4;
    t.port.Expect(Dialog::TwoChoice, 2);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().buttons[0], "Demand help (-10 honor)");  // no bow: no turns shown

    site[site::kTimer] = 0;
    t.port.Expect(Dialog::TwoChoice, 1);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(LastText(), "You have not found their holy bow and they deny their help to anyone not carrying it.");
    EXPECT_EQ(Lord(1)[lord::kHonor], 50);
}

// A computer lord's visits to a mine; the skill rises when it is below the draw.
TEST_F(TokenThemes, MiningYieldsBySkillAndTheSkillStopsAtTheTop) {
    struct Case {
        int32_t skill;
        int32_t draw;
        int32_t gain;
        int32_t skillAfter;
    };
    // The yield follows the skill before it rises: 40 with draw 99 gives 3 ore, although the skill
    // becomes 45 and 41 would already give 4. A rise needs a draw strictly above the skill and
    // adds 5, so 9 against 9 stays and 95 against 96 reaches 100. At 100 no draw below the bound
    // can exceed it.
    const Case cases[] = {
        {0, 1, 1, 5},    {9, 9, 1, 9},     {10, 50, 2, 15}, {20, 99, 2, 25},    {21, 0, 3, 21},
        {40, 99, 3, 45}, {41, 99, 4, 46},  {60, 99, 4, 65}, {61, 99, 6, 66},    {80, 99, 6, 85},
        {81, 99, 8, 86}, {95, 96, 8, 100}, {95, 95, 8, 95}, {100, 99, 16, 100},
    };
    Scenario(3);
    site[site::kKind] = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        // The previous visit closed the mine for 6 turns, so it is opened again for each case.
        site[site::kTimer] = 0;
        Lord(2)[lord::kMiningSkill] = c.skill;
        Lord(2)[lord::kThemeCounter] = 7;
        random.Queue(100, c.draw);
        Enter(2);
        EXPECT_EQ(Lord(2)[lord::kThemeCounter], 7 + c.gain);
        EXPECT_EQ(Lord(2)[lord::kMiningSkill], c.skillAfter);
        EXPECT_EQ(site[site::kTimer], 6);
    }
    // The last case left the timer at 6. This visit must add nothing to the 7 + 16 ore and must
    // not draw, as nothing is queued for it.
    Enter(2);  // closed
    EXPECT_EQ(Lord(2)[lord::kThemeCounter], 7 + 16);
    EXPECT_TRUE(random.Done());
}

TEST_F(TokenThemes, HumanMinesAndHearsOfTheRisingSkill) {
    Scenario(3);
    // Kind -3 is a mine like kind -2, while kind -1 in the same scenario is the dwarves' village.
    site[site::kKind] = -3;
    Lord(1)[lord::kMiningSkill] = 95;
    Lord(1)[lord::kThemeCounter] = 4;
    Lord(1)[lord::kDarkIronIngots] = 2;
    // Draw 99 beats the skill of 95, so two notices follow: 8 ore at the old skill, making 4 + 8 =
    // 12, and then the rise to 100.
    random.Queue(100, 99);
    t.port.Expect(Dialog::TwoChoice, 1);
    t.port.Expect(Dialog::Notice);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(t.port.dialogs[0].text,
              "Hidden in the shadow you find the entrance to a dwarven mine. You can mine dark "
              "iron ore here. Your mining skill is at 95% of 100%. You have 4 dark iron ore "
              "and 2 dark iron ingots.");
    EXPECT_EQ(t.port.dialogs[1].text, "You mine 8 iron ore (Total now: 12)");
    EXPECT_EQ(t.port.dialogs[2].text,
              "Your mining skill has increased to 100 of 100%. The higher the more ore you can mine.");

    t.port.Expect(Dialog::TwoChoice, 1);  // the closed mine's button cannot be pressed
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().text,
              "Hidden in the shadow you find the entrance to a dwarven mine. The mine is "
              "closed (for 6 turns). Your mining skill is at 100% of 100%. You have 12 "
              "dark iron ore and 2 dark iron ingots.");
    EXPECT_EQ(t.port.dialogs.back().disabledButton, 1);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 12);
    EXPECT_TRUE(random.Done());
}

TEST_F(TokenThemes, DwarvenMagicItemCostsGoldAndDarkIron) {
    Scenario(3);
    Lord(1)[lord::kHeroLevel] = 3;
    Lord(1)[lord::kThemeCounter] = 25;
    // One gold short of the price of 500. The refusal must come before anything is spent, so the
    // 25 dark iron and the timer are checked as well.
    Lord(1)[lord::kGold] = 499;
    t.port.Expect(Dialog::Choice, 2);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(t.port.dialogs[0].buttons[1], "Ask them for a magic item (20 dark iron)");
    EXPECT_EQ(LastText(), kNotEnoughGold);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 25);
    EXPECT_EQ(site[site::kTimer], 0);

    // Items of the hero's level that are not Epic: a Common one weighs nothing, a Rare one 200, another 50.
    const int32_t table[][3] = {{4, 3, 2}, {5, 3, 1}, {6, 3, 3}, {7, 3, 2}, {8, 3, 4}, {9, 2, 2}};
    for (auto [number, level, rarity] : table) {
        w.items[number][item::kPresent] = 1;
        w.items[number][item::kLevel] = level;
        w.items[number][item::kRarity] = rarity;
    }
    Lord(1)[lord::kGold] = 500;
    // The bound is the sum of the weights, 200 + 200 + 50 = 450. A Common item adds no range of
    // its own, so 201 passes over item 6 and lands on item 7.
    random.Queue(450, 201);  // past item 4's 200: item 7
    t.port.Expect(Dialog::Choice, 2);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(Lord(1)[lord::kGold], 0);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 5);
    EXPECT_EQ(site[site::kTimer], 15);
    EXPECT_EQ(t.port.modalScreens.back(), Screen::ItemTreasure);
    EXPECT_EQ(t.game.itemScreens.item, 7);
    EXPECT_TRUE(random.Done());

    // Closed: both services are shown and neither can be chosen.
    Lord(1)[lord::kGold] = 5000;
    t.port.Expect(Dialog::Choice, 1);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().buttons[1], "Ask them for a magic weapon (20 dark iron)");
    EXPECT_EQ(t.port.dialogs.back().disabledButton, 1);
    EXPECT_EQ(t.port.dialogs.back().alsoDisabledButton, 2);
    EXPECT_EQ(Lord(1)[lord::kGold], 5000);
}

TEST_F(TokenThemes, DwarvesWantDarkIronForTheirAxemen) {
    Scenario(3);
    Lord(1)[lord::kGold] = 600;
    // One short of the 20 that the dwarves demand. The gold is left alone by this refusal: the
    // later purchase still starts from 600 and ends at 100.
    Lord(1)[lord::kThemeCounter] = 19;
    t.port.Expect(Dialog::Choice, 1);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().title, "Dark iron required");
    EXPECT_NE(LastText().find("(you have 19)"), std::string::npos);

    Lord(1)[lord::kThemeCounter] = 20;
    t.port.Expect(Dialog::Choice, 1);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(Lord(1)[lord::kGold], 100);
    EXPECT_EQ(w.armies[1][army::kOtherTroops], 3);
    EXPECT_EQ(w.armies[1][army::kOtherUnitType], 6);

    // A computer lord hires the same way, only when it can pay and the village is open.
    Lord(2)[lord::kGold] = 500;
    Lord(2)[lord::kThemeCounter] = 20;
    Enter(2);
    EXPECT_EQ(w.armies[2][army::kOtherTroops], 0);  // closed by the human's visit
    site[site::kTimer] = 0;
    Enter(2);
    EXPECT_EQ(w.armies[2][army::kOtherTroops], 3);
    EXPECT_EQ(Lord(2)[lord::kGold], 0);
}

TEST_F(TokenThemes, CauldronSummonsAndFalls) {
    Scenario(6);
    site[site::kKind] = -2;
    // A running timer does not hold back the human's summon, but a successful one still sets it to
    // 15.
    site[site::kTimer] = 9;  // the human's summon does not wait for it
    Lord(1)[lord::kHonor] = 10;
    t.port.Expect(Dialog::Choice, 1);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(LastText(), "You need blood vials, which you can find by killing level 10 boss monsters.");

    // The first try had the honor but no vial and cost nothing, so the 10 honor are still there.
    // With one vial the summon takes both down to 0 and brings 3 troops.
    Lord(1)[lord::kThemeCounter] = 1;
    t.port.Expect(Dialog::Choice, 1);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().title, "Summoning");
    EXPECT_EQ(Lord(1)[lord::kHonor], 0);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 0);
    EXPECT_EQ(w.armies[1][army::kOtherTroops], 3);
    EXPECT_EQ(w.armies[1][army::kOtherUnitType], 7);
    EXPECT_EQ(site[site::kTimer], 15);

    // Destroying it: the Lich Lord's duel, won. The lich is a level-10 boss, so its vial drops inside
    // the duel as after any won fight.
    t.port.onModal[Screen::Dungeon] = [&] {
        // Monster 0 is the entry prepared for the duel, with the lich's name and level already in
        // place when the screen opens.
        w.opponent()[opponent::kMonster] = 0;
        w.opponent()[opponent::kHealth] = 0;
        random.Queue(100, 80);
        DungeonThemeFind(t.game, 1);
    };
    t.port.Expect(Dialog::Choice, 2);
    for (int message = 0; message < 4; ++message) t.port.Expect(Dialog::PictureMessage);  // with "You are attacked!"
    Enter(1);
    EXPECT_EQ(w.monsterTexts.get(0, monster::kNameText), "Lich Lord");
    EXPECT_EQ(w.monsters[0][monster::kDuelOpponent], 1);
    EXPECT_EQ(t.port.dialogs.back().text,
              "Finally you can empty the cauldron. It does not take long until the sky clears up and the land "
              "begins to heal itself.");
    EXPECT_EQ(site[site::kActive], 0);
    // Destroying the cauldron gives 10 honor, from the 0 left by the summon. The vial won during
    // the duel is kept although the site is gone.
    EXPECT_EQ(Lord(1)[lord::kHonor], 10);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 1);
    EXPECT_TRUE(t.port.ScriptDone());
}

TEST_F(TokenThemes, GateClosesWithSixRemains) {
    Scenario(12);
    // Five remains are refused with a notice and the gate stays open for another visit.
    Lord(1)[lord::kThemeCounter] = 5;
    t.port.Expect(Dialog::TwoChoice, 1);
    t.port.Expect(Dialog::Notice);
    Enter(1);
    EXPECT_EQ(LastText(), "You do not have enough remains of Lords Of The Pit. You can find them in dungeons.");
    EXPECT_EQ(site[site::kActive], 1);

    Enter(2);  // computer lords pass the gate by
    // One more than the six required. Closing the gate sets the counter to 0 and not to 1, so
    // surplus remains are lost with the rest.
    Lord(1)[lord::kThemeCounter] = 7;
    t.port.Expect(Dialog::TwoChoice, 1);
    t.port.Expect(Dialog::PictureMessage);
    Enter(1);
    EXPECT_EQ(t.port.dialogs.back().title, "Gate closed");
    EXPECT_EQ(site[site::kActive], 0);
    EXPECT_EQ(Lord(1)[lord::kThemeCounter], 0);
}

}  // namespace
}  // namespace varnholt
