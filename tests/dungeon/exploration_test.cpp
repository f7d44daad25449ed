/*
 * Tests what happens to a hero walking through a dungeon floor: the weighted choice of monsters
 * and treasure, entering rooms, the boss room, eating, leaving, closing the screen and drawing the
 * map. Most tests start from DungeonWorld, with the hero at the stairway (3, 3) and one door east
 * to (4, 3). Where chance decides, the draws are queued beforehand as a bound and a value, in the
 * order the rules ask for them, and the dialogs are scripted in the same way.
 */
#include "dungeon/exploration.h"

#include <gtest/gtest.h>

#include "display/dungeon_display.h"
#include "dungeon/combat.h"
#include "dungeon_fixture.h"

namespace varnholt {
namespace {

using testing::AddItem;
using testing::AddMonster;
using testing::DungeonWorld;
using testing::ScriptedGame;
using testing::TestGame;

TEST(ChooseRoomMonster, WeightsByLevelAndEncounterClass) {
    // Hero level 1: monster 1 level 1 (100), 2 level 0 rare (75 / 4 = 18), 3 level 2 common (30 x 4),
    // 4 too strong, 5 not present. Total 238.
    struct Case {
        int32_t draw;
        int monster;
    };
    // The draws sit on both edges of each monster's share: 0 to 99 is monster 1, 100 to 117
    // monster 2 and 118 to 237 monster 3.
    for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{117, 2}, Case{118, 3}, Case{237, 3}}) {
        ScriptedGame s;
        AddMonster(s.world, 1, 1);
        AddMonster(s.world, 2, 0, 1);
        AddMonster(s.world, 3, 2, 3);
        AddMonster(s.world, 4, 3);
        AddMonster(s.world, 5, 1);
        s.world.monsters[5][monster::kPresent] = 0;
        // The bound is the sum of the weights, 100 + 18 + 120 = 238, so a weight given to monster
        // 4 or 5 would change it.
        s.random->Queue(238, c.draw);
        EXPECT_EQ(ChooseRoomMonster(s.game, 1), c.monster) << c.draw;
    }
    ScriptedGame none;  // no candidate: no draw, no monster
    EXPECT_EQ(ChooseRoomMonster(none.game, 4), 0);
}

TEST(RollRoomTreasure, GoldClassesByMonsterLevelAndItemsForTheStrongest) {
    struct Case {
        int32_t level;
        int32_t roll;  // Random(100): below 70 is gold
        int32_t classBound, classDraw;
        int32_t treasure;
    };
    // A negative treasure is a class of gold, a positive one an item number. The monster's level
    // decides the bound of the second draw: 100 up to level 6 here, 130 for levels 7 and 8. Roll
    // 69 is the last that still gives gold.
    for (const Case& c : {Case{0, 0, 100, 30, -1}, Case{2, 69, 100, 31, -2}, Case{4, 10, 100, 61, -4},
                          Case{6, 10, 100, 99, -6}, Case{7, 10, 130, 100, -7}, Case{8, 10, 130, 129, -9}}) {
        ScriptedGame s;
        AddMonster(s.world, 1, c.level);
        s.random->Queue(100, c.roll);
        s.random->Queue(c.classBound, c.classDraw);
        EXPECT_EQ(RollRoomTreasure(s.game, 1), c.treasure) << "level " << c.level;
    }
    // Level 9 and 10 always leave an item, even on a gold roll. Items of level 8 (30 x 8), 9 epic
    // (100 / 32 = 3), 10 rare (75 x 2); level 7 is out of reach.
    for (int32_t level : {9, 10}) {
        ScriptedGame s;
        AddMonster(s.world, 1, level);
        AddItem(s.world, 11, level - 1);
        AddItem(s.world, 12, level, 1);
        AddItem(s.world, 13, level + 1, 2);
        AddItem(s.world, 14, level - 2);
        s.random->Queue(100, 0);
        // Items 11, 12 and 13 share the 393 values in order: 0 to 239, 240 to 242 and 243 to 392.
        // Draw 241 therefore lands in the narrow share of item 12.
        s.random->Queue(240 + 3 + 150, 241);
        EXPECT_EQ(RollRoomTreasure(s.game, 1), 12) << "level " << level;
    }
}

TEST(BossRoom, BossAndTreasureOrAClearedDungeon) {
    ScriptedGame s;
    DungeonWorld(s.world);
    // The boss room is the room the hero stands in, so he is moved to (4, 3) before the call.
    s.world.hero(1)[hero::kColumn] = 4;
    s.world.room(4, 3)[room::kEvent] = 1;
    AddMonster(s.world, 6, 3, 1);  // 200
    AddMonster(s.world, 7, 3, 3);  // 5
    AddMonster(s.world, 8, 2);     // not a boss for a level 1 hero
    AddItem(s.world, 20, 3, 3);    // common boss items never drop
    AddItem(s.world, 21, 3, 2);
    // Monster 6 takes draws 0 to 199 and monster 7 takes 200 to 204, so the highest draw picks the
    // much rarer monster 7.
    s.random->Queue(205, 204);
    // Only item 21 can drop, so the bound is its weight alone and any draw would pick it.
    s.random->Queue(200, 0);
    s.port.Expect(Dialog::BossMessage);
    s.port.Expect(Dialog::PictureMessage);  // "You are attacked!"
    BossRoom(s.game);
    EXPECT_EQ(s.world.room(4, 3)[room::kTreasure], 21);
    EXPECT_EQ(s.world.opponent()[opponent::kMonster], 7);
    EXPECT_TRUE(s.game.dungeon.fight.shown);

    // Without a boss treasure there is no boss: the dungeon counts as cleared.
    ScriptedGame c;
    DungeonWorld(c.world);
    c.world.hero(1)[hero::kDungeonGold] = 350;
    AddMonster(c.world, 6, 3);
    c.random->Queue(50, 10);
    c.port.Expect(Dialog::PictureMessage);  // "Dungeon cleared!"
    c.port.Expect(Dialog::PictureMessage);  // "Honor!"
    BossRoom(c.game);
    // The lord began with 100 gold and ends with 350, not 450: the dungeon gold replaces his purse
    // instead of being added to it.
    EXPECT_EQ(c.world.lords[1][lord::kGold], 350);
    EXPECT_EQ(c.world.hero(1)[hero::kDungeonGold], 0);
    EXPECT_EQ(c.world.lords[1][lord::kHonor], 2);
    EXPECT_EQ(c.port.dialogs[1].text, "For clearing this dungeon you receive 2 honor points!");
    EXPECT_EQ(c.world.dungeonActive, 0);
    EXPECT_TRUE(c.world.dungeonClosed);
    EXPECT_EQ(c.port.closedScreens, std::vector<Screen>{Screen::Dungeon});
}

TEST(MoveHero, FirstEntryDescribesTheRoomThenAMonsterAttacks) {
    ScriptedGame s;
    DungeonWorld(s.world);
    AddMonster(s.world, 1, 1);
    s.port.Expect(Dialog::PictureMessage);  // the room's description
    // Event rolls below 20 give an event, so 20 is the first that lets a monster be drawn. The
    // four draws must stay in this order: event, monster, treasure kind, gold class.
    s.random->Queue(100, 20);               // no event
    s.random->Queue(100, 0);                // monster 1 of weight 100
    s.random->Queue(100, 50);               // treasure: gold ...
    s.random->Queue(100, 90);               // ... of class 4
    s.port.Expect(Dialog::PictureMessage);  // "You are attacked!"
    // Direction 1 is east, through the only door of the stairway room.
    MoveHeroToward(s.game, 1);
    ASSERT_EQ(s.port.dialogs.size(), 2u);
    EXPECT_EQ(s.port.dialogs[0].title, "Cave");
    EXPECT_EQ(s.port.dialogs[0].picture, "m1_set1_straw.jpg");
    EXPECT_EQ(s.port.dialogs[1].text, "You are attacked! Fight for your life!");
    const Record& r = s.world.room(4, 3);
    EXPECT_EQ(r[room::kMonster], 1);
    EXPECT_EQ(r[room::kTreasure], -4);
    EXPECT_EQ(s.world.hero(1)[hero::kPreviousColumn], 3);
    EXPECT_EQ(s.world.dungeonSteps, 1);
    EXPECT_TRUE(s.game.dungeon.fight.shown);
    EXPECT_FALSE(s.port.TimerRunning(TimerId::OpponentBlow));  // not before the hero's first action

    // A move without a door goes nowhere.
    MoveHeroToward(s.game, 0);
    EXPECT_EQ(s.world.hero(1)[hero::kColumn], 4);
}

TEST(MoveHero, AnEventRollLeavesTheRoomToItsEvent) {
    ScriptedGame s;
    DungeonWorld(s.world);
    s.world.lords[1][lord::kController] = lord::kComputer;  // no description for a computer hero
    AddMonster(s.world, 1, 1);
    s.random->Queue(100, 19);             // the event roll: no monster is drawn
    s.random->Queue(100, 0);              // a trap or danger ...
    s.random->Queue(50, 0);               // ... the pit
    s.port.Expect(Dialog::TwoChoice, 2);  // the pit's warning; the hero turns back
    MoveHero(s.game, 4, 3);
    EXPECT_EQ(s.world.room(4, 3)[room::kMonster], 0);
    // Turning back leaves the event in the room, so it is still there for a later visit.
    EXPECT_EQ(s.world.room(4, 3)[room::kEvent], 2);
    EXPECT_EQ(s.port.dialogs.size(), 1u);
}

TEST(Eat, RestoresHealthUpToTheMaximumAndCountsAsAStep) {
    struct Case {
        const char* name;
        int32_t health, rations;
        int32_t healthAfter, rationsAfter, steps;
        const char* title;
    };
    // At level 1 a ration heals 4 x 1 + 10 = 14: from 5 health to 19, while 20 + 14 = 34 is cut to
    // the maximum of 25. The two refused meals use up neither a ration nor a step.
    for (const Case& c :
         {Case{"full health costs nothing", 25, 6, 25, 6, 0, "Full health"},
          Case{"no food left", 10, 0, 10, 0, 0, "Not enough food"}, Case{"adds 4 x level + 10", 5, 6, 19, 5, 1, "Eat"},
          Case{"never past the maximum", 20, 6, 25, 5, 1, "Eat"}}) {
        TestGame t;
        DungeonWorld(t.game.world);
        Record& h = t.game.world.hero(1);
        h[hero::kHealth] = c.health;
        h[hero::kRations] = c.rations;
        t.port.Expect(Dialog::PictureMessage);
        Eat(t.game);
        EXPECT_EQ(h[hero::kHealth], c.healthAfter) << c.name;
        EXPECT_EQ(h[hero::kRations], c.rationsAfter) << c.name;
        EXPECT_EQ(t.game.world.dungeonSteps, c.steps) << c.name;
        EXPECT_EQ(t.port.dialogs.back().title, c.title) << c.name;
    }
}

TEST(Leave, TheLordTakesExactlyTheDungeonGold) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    w.hero(1)[hero::kDungeonGold] = 740;
    // Answer 2 stays in the dungeon and leaves the run active; only answer 1, given below, ends
    // it.
    t.port.Expect(Dialog::TwoChoice, 2);
    Leave(t.game);
    EXPECT_EQ(w.dungeonActive, 1);
    t.port.Expect(Dialog::TwoChoice, 1);
    t.port.Expect(Dialog::PictureMessage);
    Leave(t.game);
    // The lord's earlier 100 gold is not added on top, since the hero's dungeon gold already
    // stands for the whole purse.
    EXPECT_EQ(w.lords[1][lord::kGold], 740);
    EXPECT_EQ(w.hero(1)[hero::kDungeonGold], 0);
    EXPECT_EQ(w.dungeonActive, 0);
    EXPECT_FALSE(w.inDungeon);
    // Once the run is over the screen may close without a notice.
    EXPECT_TRUE(DungeonMayClose(t.game));
}

TEST(DungeonMayClose, RefusedOutsideAndInsideAFight) {
    TestGame t;
    DungeonWorld(t.game.world);
    t.port.Expect(Dialog::Notice);
    EXPECT_FALSE(DungeonMayClose(t.game));
    // With a fight shown, the refusal gives the combat text instead of pointing to the LEAVE
    // button.
    t.game.dungeon.fight.shown = true;
    t.port.Expect(Dialog::Notice);
    EXPECT_FALSE(DungeonMayClose(t.game));
    EXPECT_EQ(
        t.port.DialogTexts(),
        (std::vector<std::string>{"Please exit a dungeon using the LEAVE button at the left bottom part of the screen.",
                                  "You cannot close the screen while in combat!"}));
    // Eating during a fight pauses the fight's clocks for the refusal.
    t.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    t.port.Expect(Dialog::Notice);
    Eat(t.game);
    // The blow timer must run again after the refusal, or the opponent would stop striking.
    EXPECT_TRUE(t.port.TimerRunning(TimerId::OpponentBlow));
    EXPECT_EQ(t.port.dialogs.back().text, "Sorry, but during combat you can not take this action.");
}

TEST(DrawFloor, ShowsExploredRoomsAndTheRoomsBehindTheHerosDoors) {
    TestGame t;
    World& w = t.game.world;
    DungeonWorld(w);
    w.room(4, 3)[room::kDoorEast] = 1;
    w.room(5, 3)[room::kExists] = 1;
    w.room(5, 3)[room::kType] = 9;
    w.room(5, 3)[room::kDoorWest] = 1;
    // The hero is at (3, 3). Room (4, 3) is unexplored but lies behind his door, so its picture
    // shows; (5, 3) is one door further and stays black, and a cell without a room stays empty.
    DrawFloor(t.game);
    const DungeonView& v = t.game.dungeon;
    EXPECT_EQ(v.cells[DungeonView::Cell(3, 3)], "m1_set1_stairwayup_sm.jpg");
    EXPECT_EQ(v.cells[DungeonView::Cell(4, 3)], "m1_set1_straw_sm.jpg");  // behind the hero's door
    EXPECT_EQ(v.cells[DungeonView::Cell(5, 3)], "blackroom_sm.jpg");
    EXPECT_EQ(v.cells[DungeonView::Cell(1, 1)], "");
    EXPECT_TRUE(v.doorsEast[DungeonView::Cell(3, 3)].first);
    EXPECT_FALSE(v.doorsEast[DungeonView::Cell(3, 3)].second);
    // The fields follow the door order north, east, south, west; the stairway room has just the
    // east door.
    EXPECT_EQ(v.moveFields, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(v.panel.gold, "100 gold");
    EXPECT_EQ(v.panel.rations, "10 rations left");
    EXPECT_EQ(v.panel.healthPicture, "Health9.jpg");
}

}  // namespace
}  // namespace varnholt
