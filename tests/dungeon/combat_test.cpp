/*
 * Plays dungeon fights with scripted dice and checks the records, panel, dialogs and timers they
 * leave behind. StartFight derives the values of hero and opponent; HeroAttack and MonsterAttack
 * draw rolls against them; ResolveFight settles a kill, and Retreat breaks the fight off.
 * HeroAction wraps the hero's blow with the cooldown and the opponent's timer, and HandleTick
 * stands for elapsed time. Random draws are queued as a range and a result, in the order the code
 * asks for them, and each dialog has to be expected before the call that opens it.
 */
#include "dungeon/combat.h"

#include <gtest/gtest.h>

#include "dungeon/exploration.h"
#include "dungeon_fixture.h"
#include "program/timers.h"

namespace varnholt {
namespace {

using testing::AddItem;
using testing::AddMonster;
using testing::DungeonWorld;
using testing::ScriptedGame;
using testing::TestGame;

TEST(StartFight, OpponentValuesByLevelDifficultyAndKind) {
    struct Case {
        int32_t heroLevel, monsterLevel, difficulty, kind;
        bool duel;
        int32_t heroHit, opponentHit, damage, health;
    };
    // Without items the hero's hit value is 10 plus the hero's level minus the monster's: level 3
    // against 7 gives 6, level 4 against 0 gives 14. The last case also shows that a monster of
    // level 0 starts with no health.
    for (const Case& c : {Case{1, 1, 0, 0, false, 10, 8, 2, 11}, Case{1, 3, 2, 1, false, 8, 10, 2, 37},
                          Case{3, 7, 5, 2, false, 6, 13, 5, 58}, Case{2, 4, 12, 3, false, 8, 10, 3, 33},
                          Case{5, 5, 10, 0, true, 10, 11, 3, 72}, Case{8, 10, 0, 0, false, 8, 14, 6, 110},
                          Case{4, 0, 0, 0, false, 14, 5, 2, 0}}) {
        TestGame t;
        World& w = t.game.world;
        DungeonWorld(w);
        testing::FreshHero(w, 1, c.heroLevel);
        w.lords[1][lord::kDifficulty] = c.difficulty;
        AddMonster(w, 5, c.monsterLevel, 2, c.kind);
        // The duel flag is set after AddMonster and before StartFight, which reads it to decide
        // whether the panel shows the purse.
        w.monsters[5][monster::kDuelOpponent] = c.duel ? 1 : 0;
        t.port.Expect(Dialog::PictureMessage);
        StartFight(t.game, 5);
        const Record& o = w.opponent();
        EXPECT_EQ(w.hero(1)[hero::kHitValue], c.heroHit) << c.heroLevel << " vs " << c.monsterLevel;
        EXPECT_EQ(o[opponent::kHitValue], c.opponentHit) << c.heroLevel << " vs " << c.monsterLevel;
        EXPECT_EQ(o[opponent::kDamage], c.damage) << c.heroLevel << " vs " << c.monsterLevel;
        EXPECT_EQ(o[opponent::kHealth], c.health) << c.heroLevel << " vs " << c.monsterLevel;
        EXPECT_EQ(o[opponent::kMaxHealth], c.health);
        EXPECT_EQ(w.hero(1)[hero::kDamage], 2);
        EXPECT_EQ(t.game.dungeon.panel.purseShown, !c.duel);
    }
}

// Both levels are 2, so the base hit value is 10 and the base damage 2. The level 4 item adds 3
// and 4, giving 13 and 6; the level 1 item lies below the hero's level and lowers neither sum.
TEST(StartFight, ItemsAddTheirQualitiesAboveTheHeroLevel) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    testing::FreshHero(w, 1, 2);
    AddMonster(w, 5, 2);
    AddItem(w, 30, 4);
    w.items[30][item::kHitQuality] = 1;     // 4 - 2 + 1 = 3
    w.items[30][item::kDamageQuality] = 2;  // 4 - 2 + 2 = 4
    AddItem(w, 31, 1);
    w.items[31][item::kDamageQuality] = 1;  // 1 - 2 + 1 = 0
    testing::GiveItem(w, 1, 1, 30);
    testing::GiveItem(w, 1, 4, 31);
    t.port.Expect(Dialog::PictureMessage);
    StartFight(t.game, 5);
    EXPECT_EQ(w.hero(1)[hero::kHitValue], 13);
    EXPECT_EQ(w.hero(1)[hero::kDamage], 6);
}

// A fight in progress: equal hit values of 10, a sturdy opponent, the hero at `health`.
void SetUpFight(World& w, int32_t health) {
    DungeonWorld(w);
    AddMonster(w, 5, 1);
    w.hero(1)[hero::kHealth] = health;
    w.hero(1)[hero::kHitValue] = 10;
    w.hero(1)[hero::kDamage] = 2;
    // Both fields point at monster 5, whose picture the damage test later finds in red.
    w.opponent()[opponent::kMonster] = w.opponent()[opponent::kPictureMonster] = 5;
    w.opponent()[opponent::kHitValue] = 10;
    // High enough to outlast a full run of rolls: even 144 strikes at three times the damage of 2
    // cost only 864.
    w.opponent()[opponent::kHealth] = w.opponent()[opponent::kMaxHealth] = 1000;
}

// Runs all 12 * 12 = 144 pairs of draws, so the miss count is exact and not a matter of chance.
// The counts match a limit on how far the opponent's draw may exceed the hero's: 21 pairs differ
// by 6 or more (6 + 5 + 4 + 3 + 2 + 1), 45 by 3 or more and 55 by 2 or more.
TEST(HeroAttack, MissesOutOfAllRollPairsAtEqualHitValues) {
    struct Case {
        Attack kind;
        int misses;
    };
    for (const Case& c :
         {Case{Attack::Thrust, 21}, Case{Attack::Slash, 45}, Case{Attack::Smash, 55}, Case{Attack::Strike, 0}}) {
        ScriptedGame s;
        SetUpFight(s.world, 20);
        s.game.dungeon.fight.shown = true;
        int misses = 0;
        for (int32_t heroRoll = 0; heroRoll < 12; ++heroRoll)
            for (int32_t opponentRoll = 0; opponentRoll < 12; ++opponentRoll) {
                s.random->Queue(12, heroRoll);
                s.random->Queue(12, opponentRoll);
                // A result of 100 is not heroic. A heroic roll would replace the "Miss..." message
                // and spoil the count.
                s.random->Queue(110, 100);
                HeroAttack(s.game, c.kind);
                if (s.game.dungeon.fight.message == "Miss...") ++misses;
            }
        EXPECT_EQ(misses, c.misses) << static_cast<int>(c.kind);
    }
}

TEST(HeroAttack, DamageByKind) {
    struct Case {
        Attack kind;
        int32_t heroDamage, dealt;
    };
    // Slash deals the hero's damage as it is, Smash doubles it and Strike triples it. Thrust deals
    // 6 of 8 but still the full 2 of 2.
    for (const Case& c : {Case{Attack::Thrust, 2, 2}, Case{Attack::Thrust, 8, 6}, Case{Attack::Slash, 8, 8},
                          Case{Attack::Smash, 8, 16}, Case{Attack::Strike, 8, 24}}) {
        ScriptedGame s;
        SetUpFight(s.world, 20);
        s.world.hero(1)[hero::kDamage] = c.heroDamage;
        // The highest draw against the lowest, so each kind of attack hits and only the damage
        // differs.
        s.random->Queue(12, 11);
        s.random->Queue(12, 0);
        s.random->Queue(110, 100);
        HeroAttack(s.game, c.kind);
        EXPECT_EQ(1000 - s.world.opponent()[opponent::kHealth], c.dealt);
        EXPECT_EQ(s.game.dungeon.fight.opponentPicture, "m1_rat_red.jpg");
        // The red picture is temporary, and this timer is what ends it.
        EXPECT_TRUE(s.port.TimerRunning(TimerId::OpponentFlash));
    }
}

// At 9 health a single draw out of 110 decides, and 24 is the highest result that counts as
// heroic. At 8 health a failed first draw is followed by a second one out of 85, where 24 succeeds
// and 30 does not.
TEST(HeroAttack, HeroicRollIsLuckierBelowNineHealth) {
    struct Case {
        int32_t health;
        bool secondDraw;
        int32_t draw;
        bool heroic;
    };
    for (const Case& c :
         {Case{9, false, 24, true}, Case{9, false, 25, false}, Case{8, true, 24, true}, Case{8, true, 30, false}}) {
        ScriptedGame s;
        SetUpFight(s.world, c.health);
        s.random->Queue(12, 0);
        s.random->Queue(12, 11);  // a miss still rolls
        // With a second draw to come, the first must fail, and 100 does so.
        s.random->Queue(110, c.secondDraw ? 100 : c.draw);
        if (c.secondDraw) s.random->Queue(85, c.draw);
        HeroAttack(s.game, Attack::Slash);
        EXPECT_EQ(s.world.hero(1)[hero::kHeroicReady] == 1, c.heroic) << c.health << " " << c.draw;
        EXPECT_EQ(s.game.dungeon.fight.message, c.heroic ? "Heroic..." : "Miss...");
        // An empty queue shows that the second draw was really taken at 8 health.
        EXPECT_TRUE(s.random->Done());
    }
}

// The expected values fit a base set by the level difference plus a tenth of it for each monster
// level. Equal levels of 2 give 50 + 50 * 2 / 10 = 60; hero 4 against monster 3 gives 100 + 30 =
// 130. At 11 levels above the hero the monster is worth nothing.
TEST(ExperienceForKill, ByLevelDifference) {
    struct Case {
        int32_t heroLevel, monsterLevel, experience;
    };
    for (const Case& c : {Case{1, 3, 10 + 3}, Case{3, 1, 250 + 25}, Case{2, 2, 60}, Case{1, 2, 25 + 5}, Case{4, 3, 130},
                          Case{1, 8, 5 + 4}, Case{8, 2, 500 + 100}, Case{1, 12, 0}})
        EXPECT_EQ(ExperienceForKill(c.heroLevel, c.monsterLevel), c.experience)
            << c.heroLevel << " vs " << c.monsterLevel;
}

TEST(MonsterAttack, StrikesOutOfAllRollPairsAtEqualHitValuesTiesIncluded) {
    // The opponent's roll carries 2 more: it strikes when the hero's roll is at most 2 above its own.
    ScriptedGame s;
    SetUpFight(s.world, 1000);
    // With a damage of 1 the health lost equals the number of strikes, and 1000 health survives
    // them all.
    s.world.opponent()[opponent::kDamage] = 1;
    s.game.dungeon.fight.shown = true;
    for (int32_t heroRoll = 0; heroRoll < 12; ++heroRoll)
        for (int32_t opponentRoll = 0; opponentRoll < 12; ++opponentRoll) {
            s.random->Queue(12, heroRoll);
            s.random->Queue(12, opponentRoll);
            MonsterAttack(s.game);
        }
    // Of the 144 pairs, 45 have the hero's draw 3 or more above the opponent's and are parried,
    // which leaves 99 strikes.
    EXPECT_EQ(1000 - s.world.hero(1)[hero::kHealth], 99);
    EXPECT_TRUE(s.random->Done());
}

// The blow arrives through the timer tick, as in play. A damage of 3 against 2 health leaves -1,
// and the death then ends the whole run: the gold of the dungeon is dropped, the item in slot 3
// stays, and the screen closes.
TEST(MonsterAttack, DeathKeepsTheItemsAndLosesTheDungeonGold) {
    ScriptedGame s;
    SetUpFight(s.world, 2);
    testing::GiveItem(s.world, 1, 3, 40);
    s.world.hero(1)[hero::kDungeonGold] = 900;
    s.game.dungeon.fight.shown = true;
    s.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    s.world.opponent()[opponent::kDamage] = 3;
    s.random->Queue(12, 0);
    s.random->Queue(12, 0);                 // 2 + 10 is not above 2 + 10 + 2: struck
    s.port.Expect(Dialog::PictureMessage);  // "Dead!"
    s.port.Expect(Dialog::PictureMessage);  // "Resurrection!"
    HandleTick(s.game, TimerId::OpponentBlow);
    const World& w = s.world;
    EXPECT_EQ(w.hero(1)[hero::kHealth], -1);
    EXPECT_EQ(w.hero(1)[hero::kDungeonGold], 0);
    EXPECT_EQ(w.lords[1][lord::kGold], 100);  // what it was before the run
    EXPECT_EQ(w.backpacks[1][backpack::kFirstSlotRecord + 3][backpack::kItem], 40);
    EXPECT_EQ(w.armies[1][army::kX], 2);
    EXPECT_EQ(w.armies[1][army::kY], 2);
    EXPECT_EQ(w.dungeonActive, 0);
    EXPECT_FALSE(w.inDungeon);
    // Left running, the timer would deliver further blows to a fight that no longer exists.
    EXPECT_FALSE(s.port.TimerRunning(TimerId::OpponentBlow));
    EXPECT_EQ(s.port.closedScreens, std::vector<Screen>{Screen::Dungeon});
    EXPECT_EQ(s.port.dialogs[0].title, "Dead!");
}

// Both sides stand at 0 health. The opponent's death is settled first, so the hero is lifted to 1
// and the dungeon goes on, with the treasure found and the room marked as explored.
TEST(ResolveFight, ABlowThatKillsBothLeavesTheHeroStanding) {
    ScriptedGame s;
    SetUpFight(s.world, 0);
    s.world.opponent()[opponent::kHealth] = 0;
    s.world.room(4, 3)[room::kTreasure] = -2;
    s.world.hero(1)[hero::kColumn] = 4;
    s.port.Expect(Dialog::PictureMessage);  // "Enemy slain!"
    s.random->Queue(51, 0);                 // the gold of class 2
    ResolveFight(s.game);
    EXPECT_EQ(s.world.hero(1)[hero::kHealth], 1);
    // Equal levels of 1 pay 50 + 50 * 1 / 10 = 55.
    EXPECT_EQ(s.world.hero(1)[hero::kExperience], 55);
    EXPECT_EQ(s.world.room(4, 3)[room::kExplored], 1);
    EXPECT_EQ(s.world.dungeonActive, 1);
}

// The hero's place may come from a damaged savegame: a fight won far off the room grid finds and
// marks nothing.
TEST(ResolveFight, AHeroFarOffTheRoomGridFindsNothing) {
    ScriptedGame s;
    SetUpFight(s.world, 0);
    s.world.opponent()[opponent::kHealth] = 0;
    s.world.hero(1)[hero::kColumn] = 1'000'000;
    const int32_t gold = s.world.hero(1)[hero::kDungeonGold];
    // The script holds this one dialog and no draw for gold, so neither a find nor a second
    // message is provided for.
    s.port.Expect(Dialog::PictureMessage);  // "Enemy slain!"
    ResolveFight(s.game);
    EXPECT_EQ(s.world.hero(1)[hero::kDungeonGold], gold);
    EXPECT_EQ(s.port.dialogs.size(), 1u);
}

// An opponent below zero counts as slain just like one at exactly 0. The event in the hero's room
// marks the boss, and its fall ends the run with three dialogs in a row.
TEST(ResolveFight, SlayingTheBossClearsTheDungeon) {
    ScriptedGame s;
    SetUpFight(s.world, 20);
    s.world.hero(1)[hero::kColumn] = 4;
    s.world.room(4, 3)[room::kEvent] = 1;
    s.world.hero(1)[hero::kDungeonGold] = 480;
    s.world.opponent()[opponent::kHealth] = -4;
    s.game.dungeon.fight.shown = true;
    for (int i = 0; i < 3; ++i) s.port.Expect(Dialog::PictureMessage);  // slain, cleared, honor
    ResolveFight(s.game);
    EXPECT_EQ(s.port.dialogs[1].title, "Dungeon cleared!");
    // The dungeon gold replaces the lord's gold and is not added to it: a lord who entered with
    // 100 leaves with 480, not 580.
    EXPECT_EQ(s.world.lords[1][lord::kGold], 480);
    EXPECT_EQ(s.world.lords[1][lord::kHonor], 2);
    EXPECT_EQ(s.world.room(4, 3)[room::kEvent], 0);
    EXPECT_EQ(s.world.dungeonActive, 0);
    EXPECT_FALSE(s.game.dungeon.fight.shown);
    EXPECT_EQ(s.port.closedScreens, std::vector<Screen>{Screen::Dungeon});
}

// Tries the same flight twice. In a duel only a message appears, while the hero's place and the
// opponent's timer stay as they were; with the duel flag cleared, the hero returns to the previous
// room.
TEST(Retreat, FleeingLeavesTheMonstersRoomUnexploredButNotFromADuel) {
    ScriptedGame s;
    SetUpFight(s.world, 20);
    s.world.hero(1)[hero::kColumn] = 4;
    s.world.hero(1)[hero::kPreviousColumn] = 3;
    s.world.hero(1)[hero::kPreviousRow] = 3;
    s.world.room(4, 3)[room::kExplored] = 1;
    s.world.room(4, 3)[room::kMonster] = 5;
    s.world.hero(1)[hero::kHeroicReady] = 1;
    s.game.dungeon.fight.shown = true;
    s.world.monsters[5][monster::kDuelOpponent] = 1;
    s.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    s.port.Expect(Dialog::PictureMessage);
    Retreat(s.game);
    EXPECT_EQ(s.port.dialogs.back().text, "You cannot flee in a duel!");
    EXPECT_EQ(s.world.hero(1)[hero::kColumn], 4);
    EXPECT_TRUE(s.port.TimerRunning(TimerId::OpponentBlow));

    s.world.monsters[5][monster::kDuelOpponent] = 0;
    s.game.dungeon.fight.buttonsEnabled = true;
    s.port.Expect(Dialog::PictureMessage);
    Retreat(s.game);
    EXPECT_EQ(s.port.dialogs.back().title, "Flee!");
    EXPECT_EQ(s.world.hero(1)[hero::kColumn], 3);
    // The room becomes unexplored again while its monster stays in it, so the fight is put off and
    // not won.
    EXPECT_EQ(s.world.room(4, 3)[room::kExplored], 0);
    EXPECT_EQ(s.world.room(4, 3)[room::kMonster], 5);
    EXPECT_FALSE(s.game.dungeon.fight.shown);
    EXPECT_FALSE(s.port.TimerRunning(TimerId::OpponentBlow));
    EXPECT_EQ(s.world.hero(1)[hero::kHeroicReady], 1);  // fleeing does not use it up
}

TEST(HeroFlash, AFightThatEndsDuringTheFlashDrawsTheHerosOwnPortraitAgain) {
    // The opponent's blow has just turned the hero red; the fight ends before the flash's tick, by
    // fleeing or by slaying the opponent. Every drawing of the floor after that end (the hero marker)
    // and the panel show the hero's own portrait.
    for (bool flee : {true, false}) {
        ScriptedGame s;
        SetUpFight(s.world, 20);
        // Portrait 2 sets the hero's own picture, hero2.jpg, clearly apart from the red one, which
        // is hero1_red.jpg even for this hero.
        s.world.hero(1)[hero::kPortrait] = 2;
        s.world.hero(1)[hero::kColumn] = 4;
        s.world.hero(1)[hero::kPreviousColumn] = 3;
        s.world.hero(1)[hero::kPreviousRow] = 3;
        s.world.hero(1)[hero::kHeroicReady] = 1;
        s.game.dungeon.fight.shown = true;
        s.game.dungeon.fight.buttonsEnabled = true;
        FlashHeroHit(s.game);
        ASSERT_EQ(s.game.dungeon.panel.portrait, "hero1_red.jpg");
        std::vector<std::string> markers;
        // Installed after the flash has begun, so the red drawing itself is not recorded, only the
        // drawings made while the fight ends.
        s.port.onRefresh = [&](Display d) {
            if (d == Display::DungeonFloor || d == Display::DungeonHeroPanel)
                markers.push_back(s.game.dungeon.panel.portrait);
        };
        s.port.Expect(Dialog::PictureMessage);  // "Flee!" or "Enemy slain!"
        if (flee) {
            Retreat(s.game);
        } else {
            s.world.opponent()[opponent::kHealth] = 0;
            ResolveFight(s.game);
        }
        EXPECT_FALSE(s.port.TimerRunning(TimerId::HeroFlash)) << flee;
        // Without this check the loop below would pass even if nothing had been drawn.
        ASSERT_FALSE(markers.empty()) << flee;
        for (const std::string& m : markers) EXPECT_EQ(m, "hero2.jpg") << flee;
    }
}

TEST(HeroAction, TheFirstBlowStartsTheOpponentAndTheCooldown) {
    ScriptedGame s;
    SetUpFight(s.world, 20);
    s.game.dungeon.fight.shown = true;
    // Equal draws at equal hit values are enough for Slash, which misses only when the opponent's
    // draw is 3 or more higher.
    s.random->Queue(12, 0);
    s.random->Queue(12, 0);
    s.random->Queue(110, 100);
    HeroAction(s.game, Attack::Slash);
    EXPECT_TRUE(s.port.TimerRunning(TimerId::OpponentBlow));
    // The buttons stay locked until the cooldown has run out, which keeps the player from striking
    // again at once.
    EXPECT_FALSE(s.game.dungeon.fight.buttonsEnabled);
    const std::vector<std::string> hourglasses{"hourglass_100of100_sm.bmp", "hourglass_75of100_sm.bmp",
                                               "hourglass_50of100_sm.bmp", "hourglass_25of100_sm.bmp",
                                               "hourglass_0of100_sm.bmp"};
    // Five ticks step the hourglass from full to empty with the overlays still on. Only the sixth
    // removes them, enables the buttons and stops the timer.
    for (const std::string& h : hourglasses) {
        HandleTick(s.game, TimerId::FightCooldown);
        EXPECT_EQ(s.game.dungeon.fight.hourglass, h);
        EXPECT_TRUE(s.game.dungeon.fight.attackOverlays);
    }
    HandleTick(s.game, TimerId::FightCooldown);
    EXPECT_FALSE(s.game.dungeon.fight.attackOverlays);
    EXPECT_TRUE(s.game.dungeon.fight.buttonsEnabled);
    EXPECT_FALSE(s.port.TimerRunning(TimerId::FightCooldown));
}

}  // namespace
}  // namespace varnholt
