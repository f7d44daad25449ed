/*
 * Checks how spawns appear on the map, age and vanish, and what happens when an army enters the
 * field of one. PlaceSpawns is run as the turn step over the table's six slots; EnterSpawnField
 * then resolves the spawn under the current lord's army. Rules that hang on single draws use a
 * ScriptedRandom, whose queue mirrors the exact order of draws in the code, so a changed order
 * breaks these tests even if the outcome stays the same. Dialogs are answered through the test
 * port: each Expect has to be queued before the call that opens the dialog.
 */
#include "events/spawns.h"
#include "display/map_display.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "tutorial/tutorial_steps.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::ScriptedRandom;
using testing::TestGame;

// All land; lord 1's castle at (2, 2) with its army at (3, 2); lord 2's castle at (8, 8), army away;
// a city at (5, 5).
void Land(World& w) {
    // Coordinates run from 1 to 10. Field (1, 1) is turned back into water afterwards, so that the
    // placement test has a field that can't be entered.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    w.field(1, 1)[field::kTerrainClass] = 0;
    for (int l : {1, 2}) w.lords[l][lord::kInPlay] = 1;
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kX] = 3;
    w.armies[1][army::kY] = 2;
    w.lords[2][lord::kCastleX] = 8;
    w.lords[2][lord::kCastleY] = 8;
    w.armies[2][army::kX] = 7;
    w.armies[2][army::kY] = 3;
    w.sites[1][site::kActive] = 1;
    w.sites[1][site::kKind] = 1;
    w.sites[1][site::kX] = 5;
    w.sites[1][site::kY] = 5;
}

// Writes the spawn straight into its slot, with none of the placement rules applied, so a test may
// put one on the army's own field. The default of 5 turns keeps it alive through a few countdowns.
Record& Spawn(World& w, int slot, int kind, int x, int y, int turns = 5) {
    Record& s = w.spawns[slot];
    s[spawn::kActive] = 1;
    s[spawn::kKind] = kind;
    s[spawn::kX] = x;
    s[spawn::kY] = y;
    s[spawn::kTurnsLeft] = turns;
    return s;
}

TEST(Spawns, FullTableOnlyCountsDownAndTheLastTurnVanishes) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& r = *random;
    TestGame t(std::move(random));
    World& w = t.game.world;
    Land(w);
    // Slot 4 starts with 2 turns and the others with 3. The first call leaves 1 and 2, the second
    // removes slot 4 and leaves the others at 1.
    for (int s = 1; s <= 6; ++s) Spawn(w, s, 1, s, 9, s == 4 ? 2 : 3);
    PlaceSpawns(t.game, true);  // all six active: no draw at all
    EXPECT_EQ(w.spawns[4][spawn::kTurnsLeft], 1);
    EXPECT_EQ(FirstFreeSlot(w), 0);

    // Turns left 1 is gone at the next game turn; the freed slot gets its 250 in 650 chance.
    r.Queue(650, 250);
    // With a slot free, one call makes ten attempts. The first misses by one, since 249 would
    // still hit, and the other nine miss as well.
    for (int i = 0; i < 9; ++i) r.Queue(650, 649);
    PlaceSpawns(t.game, true);
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(w.spawns[4][spawn::kActive], 0);
    EXPECT_EQ(w.spawns[2][spawn::kTurnsLeft], 1);
    EXPECT_EQ(SpawnAt(w, 4, 9), 0);
    // 0 means that the table is full, as after the first call; otherwise the answer is the slot
    // number, here the one just freed.
    EXPECT_EQ(FirstFreeSlot(w), 4);
}

TEST(Spawns, PlacementRollsKindPositionAndTurnsAndRetriesBlockedFields) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& r = *random;
    TestGame t(std::move(random));
    World& w = t.game.world;
    Land(w);
    Spawn(w, 1, kDungeonSpawn, 9, 3);
    // 249 is the highest draw that still places a spawn.
    r.Queue(650, 249);
    r.Queue(140, 81);  // dungeon entrance
    // A blocked field leads to a new position for the same kind, so no new draw out of 140 appears
    // between these five. Water and another spawn's field are refused before the turns are drawn;
    // castle, army and city only after it.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{5, 5}, std::pair{1, 1}, std::pair{9, 3}}) {
        // Positions are drawn from 0 to 9 and moved up by one, hence the x - 1 and y - 1.
        r.Queue(10, x - 1);  // castle, army, city, water, another spawn
        r.Queue(10, y - 1);
        if (x == 2 || x == 3 || x == 5) r.Queue(7, 3);  // enterable and free of spawns: taken, then cleared
    }
    // From (9, 3) to (8, 4) is 1 + 1 = 2 steps, under the minimum of 3 between spawns of one kind.
    // This check comes last, after the turns draw, and a failure starts over with a new kind.
    r.Queue(10, 7);  // (8, 4): two steps from the other entrance
    r.Queue(10, 3);
    r.Queue(7, 0);
    r.Queue(140, 140 - 1);  // stones, spacing only counts the same kind
    r.Queue(10, 7);
    r.Queue(10, 3);
    // The highest of the seven possible draws, which gives the longest life, 13 turns.
    r.Queue(7, 6);
    for (int i = 0; i < 9; ++i) r.Queue(650, 300);
    PlaceSpawns(t.game, false);
    EXPECT_TRUE(r.Done());
    // Slot 1 was taken, so the new spawn goes into slot 2, the lowest free one.
    const Record& placed = w.spawns[2];
    EXPECT_EQ(placed[spawn::kActive], 1);
    EXPECT_EQ(placed[spawn::kKind], kStoneSpawn);
    EXPECT_EQ(placed[spawn::kX], 8);
    EXPECT_EQ(placed[spawn::kY], 4);
    EXPECT_EQ(placed[spawn::kTurnsLeft], 13);
    EXPECT_TRUE(t.game.map.spawnIcons[2].visible);
    EXPECT_EQ(t.game.map.spawnIcons[2].picture, "d2_icon_stone.bmp");
}

// Uses the game's own random numbers for 300 turns and checks, after each one, the rules that hold
// for any spawn on the map. The first eleven turns pass false to PlaceSpawns, the rest true.
TEST(Spawns, ManyTurnsKeepSpawnsApartAndOffOccupiedFields) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    for (int turn = 0; turn < 300; ++turn) {
        PlaceSpawns(t.game, turn > 10);
        for (int a = 1; a <= 6; ++a) {
            const Record& s = w.spawns[a];
            if (s[spawn::kActive] <= 0) continue;
            const int x = s[spawn::kX], y = s[spawn::kY];
            ASSERT_GT(w.field(x, y)[field::kTerrainClass], 0);
            ASSERT_FALSE((x == 2 && y == 2) || (x == 3 && y == 2) || (x == 5 && y == 5) || (x == 8 && y == 8) ||
                         (x == 7 && y == 3));
            ASSERT_GE(s[spawn::kTurnsLeft], 1);
            ASSERT_LE(s[spawn::kTurnsLeft], 13);
            // Starting at a + 1 compares each pair once. Two spawns may never share a field, while
            // the distance of 3 only binds spawns of the same kind.
            for (int b = a + 1; b <= 6; ++b) {
                const Record& o = w.spawns[b];
                if (o[spawn::kActive] <= 0) continue;
                ASSERT_FALSE(o[spawn::kX] == x && o[spawn::kY] == y);
                if (o[spawn::kKind] == s[spawn::kKind]) {
                    ASSERT_GE(StepDistance(x, y, o[spawn::kX], o[spawn::kY]), 3);
                }
            }
        }
    }
    EXPECT_NE(FirstFreeSlot(w), 1);  // the map does fill up
}

TEST(Spawns, ResourcesGiveTwoOrThreeToEveryLordAndOnlyTheHumanIsTold) {
    for (int controller : {lord::kHuman, lord::kComputer}) {
        for (int kind : {kWoodSpawn, kIronSpawn, kStoneSpawn}) {
            SCOPED_TRACE(controller * 10 + kind);
            TestGame t;
            World& w = t.game.world;
            Land(w);
            w.currentLord = 1;
            w.lords[1][lord::kController] = controller;
            Spawn(w, 3, kind, 3, 2);
            // Only the human's case queues a dialog; ScriptDone() below then confirms that the
            // message was really shown.
            if (controller == lord::kHuman) t.port.Expect(Dialog::PictureMessage);
            EnterSpawnField(t.game);
            const int property = kind == kWoodSpawn ? lord::kWood : kind == kIronSpawn ? lord::kIron : lord::kStone;
            EXPECT_GE(w.lords[1][property], 2);
            EXPECT_LE(w.lords[1][property], 3);
            EXPECT_EQ(w.spawns[3][spawn::kActive], 0);
            EXPECT_FALSE(t.game.map.spawnIcons[3].visible);
            EXPECT_TRUE(t.port.ScriptDone());
        }
    }
}

TEST(Spawns, CollectingWoodAndIronMovesTheTutorialOn) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    w.lords[1][lord::kController] = lord::kHuman;
    t.game.tutorial.running = true;
    t.game.tutorial.step = kTutorialWoodStep;
    Spawn(w, 1, kWoodSpawn, 3, 2);
    t.port.Expect(Dialog::PictureMessage);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBuildStep);
    // Slot 1 can be used again because collecting the wood has freed it.
    Spawn(w, 1, kIronSpawn, 3, 2);
    t.port.Expect(Dialog::PictureMessage);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBuildStep);  // iron only counts on its own step
    t.game.tutorial.step = kTutorialIronStep;
    Spawn(w, 1, kIronSpawn, 3, 2);
    t.port.Expect(Dialog::PictureMessage);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.game.tutorial.step, kTutorialDungeonStep);
}

TEST(Spawns, NothingIsCollectedOnceABattleHasStarted) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    Spawn(w, 1, kWoodSpawn, 3, 2);
    // Entering the field after this event must leave the spawn active, so that it can still be
    // collected later.
    ChangeTurn(t.game, TurnEvent::BattleStarts);
    EnterSpawnField(t.game);
    EXPECT_EQ(w.spawns[1][spawn::kActive], 1);
}

TEST(Spawns, HumanMeetsTheTraderAndTradesOnAFreshOffer) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    w.lords[1][lord::kController] = lord::kHuman;
    Spawn(w, 2, kTraderSpawn, 3, 2);
    t.port.Expect(Dialog::PictureMessage);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.port.dialogs[0].title, "Travelling trader!");
    EXPECT_EQ(t.port.dialogs[0].emblem, kTraderEmblem);  // the trader's own mark on the shared picture
    // The emblem is set for this one message and cleared again, or it would show on the next event
    // that uses the shared picture.
    EXPECT_EQ(t.game.messages.eventEmblem, "");
    EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::Trading});
    // The stocks are filled when the trader is met; a fresh TestGame has no earlier offer that
    // could account for them.
    EXPECT_GE(t.game.trade.stocks[0], 10);
    EXPECT_EQ(w.spawns[2][spawn::kActive], 0);
}

TEST(Spawns, LeavingTheDungeonKeepsTheEntranceAndEnteringFreesIt) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    w.lords[1][lord::kController] = lord::kHuman;
    Spawn(w, 5, kDungeonSpawn, 3, 2);
    // The answer is the button's number, counted from 1: 2 is "Leave" and 1 is "Enter dungeon".
    t.port.Expect(Dialog::TwoChoice, 2);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.port.dialogs[0].buttons, (std::vector<std::string>{"Enter dungeon", "Leave"}));
    EXPECT_EQ(t.port.dialogs[0].picture, "enterthedungeon.jpg");
    EXPECT_EQ(t.port.audio.back(), "start " + testing::FakePort::Name(Channel::FanfareMedia5));
    EXPECT_EQ(w.spawns[5][spawn::kActive], 1);
    EXPECT_EQ(w.lords[1][lord::kGold], 0);
    t.port.Expect(Dialog::TwoChoice, 1);
    EnterSpawnField(t.game);
    EXPECT_EQ(w.spawns[5][spawn::kActive], 0);
    // Entering uses up the entrance but pays nothing yet, unlike the cheat, which pays at once.
    EXPECT_EQ(w.lords[1][lord::kGold], 0);
}

TEST(Spawns, DungeonCheatTakesTheRewardWithoutEntering) {
    TestGame t;
    World& w = t.game.world;
    Land(w);
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kDifficulty] = 10;
    EXPECT_FALSE(OfferDungeonCheat(t.game));  // no entrance here: nothing is asked
    Spawn(w, 5, kDungeonSpawn, 3, 2);
    // Answer 2 declines and 1 accepts. Both calls find the entrance still in place, so asking
    // alone doesn't use it up.
    t.port.Expect(Dialog::Question, 2);
    EXPECT_FALSE(OfferDungeonCheat(t.game));
    t.port.Expect(Dialog::Question, 1);
    EXPECT_TRUE(OfferDungeonCheat(t.game));
    EXPECT_EQ(t.port.dialogs.back().text, kDungeonCheatQuestion);
    // -1 is neither of the two buttons. It is the result by which EnterSpawnField knows that the
    // cheat was accepted, and it then pays the reward and frees the entrance.
    t.port.Expect(Dialog::TwoChoice, -1);
    EnterSpawnField(t.game);
    EXPECT_EQ(w.spawns[5][spawn::kActive], 0);
    EXPECT_GE(w.lords[1][lord::kGold], 250);
    EXPECT_EQ(w.lords[1][lord::kHonor], 2);
}

// A computer lord gets the reward without any dialog. Gold is half of a base plus the roll, then
// changed by difficulty: at level 6 the roll of 2999 gives 2499, and difficulty 11 adds a third,
// 833, for 3332 in all. Difficulty 10 leaves the sum as it is, lower ones take a part away and
// higher ones add to it, with whole-number division at each step.
TEST(Spawns, ComputerDungeonRewardByHeroLevelAndDifficulty) {
    struct Case {
        int32_t level;
        int32_t difficulty;
        int32_t spread;  // 0: no gold roll
        int32_t roll;
        int32_t levelDraw;
        int32_t gold;
        int32_t honor;
        int32_t levelAfter;
    };
    // The first two rows differ only in the level draw: 29 raises the hero and 30 doesn't. At
    // level 8 even a draw of 0 changes nothing, and at level 12 there is neither gold nor honor.
    const std::vector<Case> cases{
        {0, 3, 250, 100, 29, (600 / 2) / 2, 2, 1},
        {0, 3, 250, 100, 30, (600 / 2) / 2, 2, 0},
        {2, 4, 500, 0, 99, 500 - 500 / 3, 3, 2},
        {5, 7, 2000, 1000, 99, 1250 - 1250 / 6, 4, 5},
        {6, 11, 3000, 2999, 99, 2499 + 2499 / 3, 4, 6},
        {9, 12, 4000, 1, 74, 1250 + 1250 / 2, 4, 9},
        {8, 10, 4000, 0, 0, 1250, 4, 8},
        {12, 10, 0, 0, 0, 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.difficulty);
        auto random = std::make_unique<ScriptedRandom>();
        ScriptedRandom& r = *random;
        TestGame t(std::move(random));
        World& w = t.game.world;
        Land(w);
        w.lords[1][lord::kController] = lord::kComputer;
        w.lords[1][lord::kHeroLevel] = c.level;
        w.lords[1][lord::kDifficulty] = c.difficulty;
        Spawn(w, 1, kDungeonSpawn, 3, 2);
        // The gold roll comes first and is left out at level 12, but the draw out of 100 for the
        // level is made in every case.
        if (c.spread > 0) r.Queue(c.spread, c.roll);
        r.Queue(100, c.levelDraw);
        EnterSpawnField(t.game);
        EXPECT_TRUE(r.Done());
        EXPECT_EQ(w.lords[1][lord::kGold], c.gold);
        EXPECT_EQ(w.lords[1][lord::kHonor], c.honor);
        EXPECT_EQ(w.lords[1][lord::kHeroLevel], c.levelAfter);
        EXPECT_EQ(w.spawns[1][spawn::kActive], 0);
        EXPECT_TRUE(t.port.dialogs.empty());
    }
}

}  // namespace
}  // namespace varnholt
