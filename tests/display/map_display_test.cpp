/*
 * Checks the view data that the map code derives from the world: field pictures, step markers,
 * castles, armies, icons and the status panel. Most tests build the small world of MakeMap, change
 * a few records, call a redraw or update function and compare the resulting MapView. The view
 * keeps its contents between calls, so several tests redraw everything first and then check what a
 * later, limited redraw changes or leaves alone. Fields count from 1 and are 50 pixels wide and
 * high, so field (x, y) begins at 50 * (x - 1), 50 * (y - 1).
 */
#include "display/map_display.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// A land map (coast code 101 everywhere) with lord 1 human at (5, 5) and lord 2 a computer at (8, 2).
void MakeMap(Game& game) {
    World& w = game.world;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            w.field(x, y)[field::kTerrainClass] = 1;
            w.field(x, y)[field::kTileCode] = 101;
        }
    // Each row is a lord's number, then x and y. The lord's castle and army start on the same
    // field.
    const std::array<std::array<int, 3>, 2> lords{{{1, 5, 5}, {2, 8, 2}}};
    for (auto [l, x, y] : lords) {
        w.lords[l][lord::kInPlay] = 1;
        w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
        w.lords[l][lord::kCastleX] = x;
        w.lords[l][lord::kCastleY] = y;
        w.lords[l][lord::kCastleRange] = 5;
        w.armies[l][army::kInPlay] = 1;
        w.armies[l][army::kX] = x;
        w.armies[l][army::kY] = y;
    }
    // The redraw works for the current lord's army, so the tests begin in the human's turn unless
    // they change this.
    w.currentLord = 1;
}

TEST(MapDisplay, HighlightCoversTheArmyAndItsNeighboursButNeverWater) {
    TestGame t;
    MakeMap(t.game);
    t.game.world.field(5, 4)[field::kTileCode] = 0;  // water north of the army
    t.game.world.field(5, 4)[field::kTerrainClass] = 0;
    RedrawMap(t.game, true, false);
    const MapView& m = t.game.map;
    EXPECT_EQ(m.field(5, 5), "m1blue_coast1e.jpg");
    EXPECT_EQ(m.field(6, 5), "m1blue_coast1e.jpg");
    EXPECT_EQ(m.field(5, 4), "m1_water1.jpg");
    EXPECT_EQ(m.field(6, 6), "m1_coast1e.jpg") << "a diagonal neighbour is not highlighted";
    // Markers go round the army: 0 is north, 1 east and 3 west. East of (5, 5) is field (6, 5), at
    // 50 * 5 = 250 and 50 * 4 = 200; west is x = 4, at 150.
    EXPECT_FALSE(m.markers[0].visible) << "no marker onto water";
    EXPECT_TRUE(m.markers[1].visible);
    EXPECT_EQ(m.markers[1].left, 250);
    EXPECT_EQ(m.markers[1].top, 200);
    EXPECT_EQ(m.markers[3].left, 150);
}

TEST(MapDisplay, OnlyNeighboursTheArmyCanStepOntoAreHighlighted) {
    // The field east of the army at (5, 5), whose castle there has range 5 unless a case says otherwise.
    struct Case {
        const char* what;
        int32_t tileCode, terrainClass, castleRange;
        const char* picture;
        bool marker;  // a click there still answers: a step, or the range message
    };
    for (const Case& c :
         {Case{"land", 101, 1, 5, "m1blue_coast1e.jpg", true}, Case{"mountain", 632, 0, 5, "m1_mountain1ne.jpg", false},
          Case{"water", 0, 0, 5, "m1_water1.jpg", false},
          Case{"land beyond the castle range", 101, 1, 0, "m1_coast1e.jpg", true}}) {
        TestGame t;
        MakeMap(t.game);
        World& w = t.game.world;
        w.field(6, 5)[field::kTileCode] = c.tileCode;
        w.field(6, 5)[field::kTerrainClass] = c.terrainClass;
        // A range of 0 leaves out even the field next to the castle. The highlight goes, but the
        // marker stays so that a click can still be answered, and the army's own field remains
        // highlighted.
        w.lords[1][lord::kCastleRange] = c.castleRange;
        RedrawMap(t.game, true, false);
        EXPECT_EQ(t.game.map.field(6, 5), c.picture) << c.what;
        EXPECT_EQ(t.game.map.markers[1].visible, c.marker) << c.what;
        EXPECT_EQ(t.game.map.field(5, 5), "m1blue_coast1e.jpg") << "the army's own field: " << c.what;
    }
}

TEST(MapDisplay, ADefeatedLordsCastleGoesWithTheStepThatDefeatedIt) {
    TestGame t;
    MakeMap(t.game);
    RedrawMap(t.game, true, false);
    // Makes sure the castle was drawn, so that its absence below is the work of the second redraw.
    EXPECT_TRUE(t.game.map.castles[2].visible);
    t.game.world.lords[2][lord::kInPlay] = 0;
    // The castle at (8, 2) is not next to the army at (5, 5), so even the limited redraw has to
    // bring castles up to date across the map.
    RedrawMap(t.game, true, true);  // the redraw near the army after a conquest
    EXPECT_FALSE(t.game.map.castles[2].visible);
}

TEST(MapDisplay, ComputerTurnRedrawsOnlyItsArmyFieldWithoutHighlight) {
    TestGame t;
    MakeMap(t.game);
    // Gives every field its coast picture and shows the human's markers, so that the next redraw
    // has something to leave alone and something to hide.
    RedrawMap(t.game, true, false);
    t.game.world.currentLord = 2;
    // The new code would give all three fields another picture, yet only (8, 2), where lord 2's
    // army stands, may show it.
    for (int x = 7; x <= 9; ++x) t.game.world.field(x, 2)[field::kTileCode] = 200;
    RedrawMap(t.game, true, true);
    EXPECT_EQ(t.game.map.field(8, 2), "m1_middle1.jpg");
    EXPECT_EQ(t.game.map.field(7, 2), "m1_coast1e.jpg") << "only the army's own field is redrawn";
    for (const auto& marker : t.game.map.markers) EXPECT_FALSE(marker.visible);
}

TEST(MapDisplay, SharedFieldsPutArmiesInTheirCorners) {
    TestGame t;
    MakeMap(t.game);
    t.game.world.armies[2][army::kX] = 5;
    t.game.world.armies[2][army::kY] = 5;
    // The right and lower edges of field (5, 5) are both at 250. Sharing it, army 1 shrinks from
    // 50 to 35 pixels and sits at 202, 201, near the upper left corner, while army 2 is shifted
    // right to 245.
    RedrawMap(t.game, false, false);
    const auto& a1 = t.game.map.armies[1];
    const auto& a2 = t.game.map.armies[2];
    EXPECT_EQ(a1.size, 35);
    EXPECT_EQ(a1.left, 250 - 48);
    EXPECT_EQ(a1.top, 250 - 49);
    EXPECT_EQ(a2.left, 250 - 5);
    t.game.world.armies[2][army::kInPlay] = 0;  // an army out of play does not share
    RedrawMap(t.game, false, false);
    EXPECT_EQ(t.game.map.armies[1].size, 50);
    EXPECT_EQ(t.game.map.armies[1].left, 200);
    EXPECT_EQ(t.game.map.frontArmy, 1);
}

TEST(MapDisplay, CastlesNeedPlayAndCoordinates) {
    TestGame t;
    MakeMap(t.game);
    // Lord 2 is still in play but has no valid column, while lord 3 was never set up by MakeMap.
    // Either is enough to keep a castle hidden.
    t.game.world.lords[2][lord::kCastleX] = 0;
    RedrawMap(t.game, false, false);
    EXPECT_TRUE(t.game.map.castles[1].visible);
    EXPECT_EQ(t.game.map.castles[1].picture, "castle_blue.jpg");
    EXPECT_FALSE(t.game.map.castles[2].visible);
    EXPECT_FALSE(t.game.map.castles[3].visible);
}

TEST(MapDisplay, StatusPanelShowsTheHumanLordsValues) {
    TestGame t;
    MakeMap(t.game);
    World& w = t.game.world;
    w.lords[1][lord::kGold] = 1234;
    w.lords[1][lord::kGems] = 7;
    w.armies[1][army::kKnights] = 3;
    // Each move left fills a quarter of the glass, and from four on it stays full: 3 gives 75,
    // while 4 and 100 both give 100.
    for (auto [moves, hourglass] :
         std::initializer_list<std::pair<int, const char*>>{{0, "hourglass_0of100_sm.jpg"},
                                                            {1, "hourglass_25of100_sm.jpg"},
                                                            {3, "hourglass_75of100_sm.jpg"},
                                                            {4, "hourglass_100of100_sm.jpg"},
                                                            {100, "hourglass_100of100_sm.jpg"}}) {
        w.armies[1][army::kMovesLeft] = moves;
        UpdateStatusPanel(t.game);
        EXPECT_EQ(t.game.map.status.hourglass, hourglass) << moves;
    }
    // A reference, so the checks after the second update below see the new values.
    const StatusPanel& p = t.game.map.status;
    EXPECT_EQ(p.resources[1], 1234);
    EXPECT_EQ(p.resources[6], 7);
    EXPECT_EQ(p.troops[1], 3);
    EXPECT_EQ(p.moveCaption, "Move");
    w.lords[1][lord::kScoutCamp] = 1;
    t.game.battlePanelShowing = true;
    // The battle's counts are numbered one higher than the panel's troops: counts[2] appears as
    // troops[1].
    w.playerSide.counts[2] = 9;
    UpdateStatusPanel(t.game);
    EXPECT_EQ(p.moveCaption, "Scout");
    EXPECT_EQ(p.movePicture, "m1_action_searchroom.jpg");
    EXPECT_EQ(p.troops[1], 9) << "during a battle the battle's counts show";
}

TEST(MapDisplay, StatusPanelKeepsShowingThePlayerDuringComputerTurns) {
    // Lord 2, a computer, is the current lord: a message of its turn, or the player's battle it started.
    for (bool battle : {false, true}) {
        TestGame t;
        MakeMap(t.game);
        World& w = t.game.world;
        w.lords[1][lord::kGold] = 1234;
        w.lords[1][lord::kHeroLevel] = 3;
        w.hero(1)[hero::kPortrait] = 2;
        w.armies[1][army::kSoldiers] = 5;
        // Differs from the player's gold, so a panel that followed the current lord would be
        // noticed.
        w.lords[2][lord::kGold] = 99;
        w.currentLord = 2;
        t.game.battlePanelShowing = battle;
        w.playerSide.army = 1;
        // Set in both runs. Without a battle the panel must ignore it and show the army's 5
        // soldiers.
        w.playerSide.counts[1] = 7;
        UpdateStatusPanel(t.game);
        const StatusPanel& p = t.game.map.status;
        EXPECT_TRUE(p.shown) << battle;
        EXPECT_EQ(p.factionLogo, "factionlogo_blue.jpg") << battle;
        EXPECT_EQ(p.heroPortrait, "hero2.jpg") << battle;
        EXPECT_EQ(p.heroLevel, 3) << battle;
        EXPECT_EQ(p.resources[1], 1234) << battle;
        EXPECT_EQ(p.troops[0], battle ? 7 : 5) << battle;
    }
}

TEST(MapDisplay, SiteAndSpawnIcons) {
    struct Case {
        int32_t kind, owner, timer;
        const char* icon;
    };
    // A negative kind gives the theme icon whether or not a timer runs. For a village the owner
    // picks the picture, and an owner such as 9, which has none of its own, falls back to the
    // plain one.
    for (const Case& c :
         {Case{-1, 0, 0, "d2_icon_theme.bmp"}, Case{-3, 0, 5, "d2_icon_theme.bmp"}, Case{4, 0, 0, "d2_icon_event.bmp"},
          Case{1, 0, 0, "d2_icon_village.bmp"}, Case{1, 3, 0, "d2_icon_village_red.bmp"},
          Case{1, 4, 2, "d2_icon_village_grey.bmp"}, Case{1, 9, 0, "d2_icon_village.bmp"}}) {
        Record site{};
        site[site::kKind] = c.kind;
        site[site::kOwner] = c.owner;
        site[site::kTimer] = c.timer;
        EXPECT_EQ(SiteIconName(site), c.icon) << c.kind << "/" << c.owner << "/" << c.timer;
    }
    TestGame t;
    t.game.world.spawns[2][spawn::kActive] = 1;
    // Spawns number their kinds apart from sites: 4 is a dungeon here but an event above.
    t.game.world.spawns[2][spawn::kKind] = 4;
    t.game.world.spawns[2][spawn::kX] = 3;
    t.game.world.spawns[2][spawn::kY] = 7;
    RefreshSpawnIcon(t.game, 2);
    RefreshSpawnIcon(t.game, 9);  // no such slot: ignored
    EXPECT_TRUE(t.game.map.spawnIcons[2].visible);
    EXPECT_EQ(t.game.map.spawnIcons[2].picture, "d2_icon_dungeon.bmp");
    // Icons are set 6 pixels into their field: 50 * 2 + 6 = 106 for x = 3, and 50 * 6 + 6 = 306
    // for y = 7.
    EXPECT_EQ(t.game.map.spawnIcons[2].left, 106);
    EXPECT_EQ(t.game.map.spawnIcons[2].top, 306);
}

}  // namespace
}  // namespace varnholt
