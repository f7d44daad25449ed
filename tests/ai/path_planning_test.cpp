/*
 * Follows a computer lord's move from scores to a single step. ScoreFields writes a score for the
 * map's fields into the world and ChooseDestination picks the best from there; PlanPath then
 * searches from the destination back towards the army, and ChooseStep reads the result to name the
 * neighbouring field to enter. The functions pass their data through the world's tables, so
 * scoring must come before choosing and planning before stepping.
 */
#include "ai/path_planning.h"

#include <gtest/gtest.h>

#include "ai/ai_fixture.h"
#include "ai/strategy.h"

namespace varnholt {
namespace {

using testing::AiGame;
using testing::PlaceArmy;

// Kind 1 gives the field a plain value of 1000, the base for the scores expected below.
void Spawn(World& w, int slot, int x, int y) {
    w.spawns[slot][spawn::kActive] = 1;
    w.spawns[slot][spawn::kKind] = 1;
    w.spawns[slot][spawn::kX] = x;
    w.spawns[slot][spawn::kY] = y;
}

int32_t Score(const World& w, int x, int y) {
    // The first index is the column x, the second the row y.
    return w.fieldScores[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Lord 2's army stands at (6, 5), range 99; the other lords are away.
struct Planning : AiGame {
    Planning() {
        // A range this wide keeps the penalty for fields far from the castle out of the scores.
        w.lords[2][lord::kCastleRange] = 99;
        PlaceArmy(w, 2, 6, 5);
    }
};

TEST(PathPlanningTest, ScoresFallWithDistanceAndNearBeatsRicherFar) {
    Planning g;
    Spawn(g.w, 1, 6, 7);              // two steps: 1000 x 2
    g.w.sites[1][site::kActive] = 1;  // five steps: a mercenary camp worth 5000, divided by 3
    g.w.sites[1][site::kKind] = 5;
    g.w.sites[1][site::kX] = 6;
    g.w.sites[1][site::kY] = 10;
    g.w.lords[2][lord::kGold] = 400;
    g.w.field(1, 1)[field::kTerrainClass] = 0;
    ScoreFields(g.game);
    // The spawn wins although the camp is worth five times as much: 1000 x 2 = 2000 against 5000 /
    // 3 = 1666. The army's own field and the field with terrain class 0 get negative scores, so
    // neither can become the destination.
    EXPECT_EQ(Score(g.w, 6, 7), 2000);
    EXPECT_EQ(Score(g.w, 6, 10), 1666);
    EXPECT_EQ(Score(g.w, 6, 5), -10000);
    EXPECT_EQ(Score(g.w, 1, 1), -100000);
    const auto destination = ChooseDestination(g.w);
    ASSERT_TRUE(destination);
    EXPECT_EQ(destination->x, 6);
    EXPECT_EQ(destination->y, 7);
    EXPECT_EQ(destination->score, 2000);
}

TEST(PathPlanningTest, DistanceDivisorsTruncate) {
    Planning g;
    // 1000 at distances 1, 3, 4, 6 and 7 from (6, 5), then 11 from (10, 10).
    const int fields[][2] = {{7, 5}, {6, 2}, {2, 5}, {1, 4}, {1, 3}};
    // Distance counts steps along x plus steps along y. One step multiplies by 4 and three leave
    // the value alone; four, six and seven divide by 2, 4 and 5.
    const int32_t expected[] = {4000, 1000, 500, 250, 200};
    for (int i = 0; i < 5; ++i) Spawn(g.w, i + 1, fields[i][0], fields[i][1]);
    ScoreFields(g.game);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Score(g.w, fields[i][0], fields[i][1]), expected[i]) << i;
    PlaceArmy(g.w, 2, 10, 10);
    Spawn(g.w, 6, 1, 8);
    // Scores depend on where the army stands, so they must be computed again after the move.
    // Eleven steps divide by 6: 1000 / 6 = 166.
    ScoreFields(g.game);
    EXPECT_EQ(Score(g.w, 1, 8), 166);
}

TEST(PathPlanningTest, EqualScoresPickTheLastFieldInTheScan) {
    Planning g;
    // All four spawns lie two steps from (6, 5) and score 2000, so only the scan order decides.
    Spawn(g.w, 1, 6, 3);
    Spawn(g.w, 2, 4, 5);
    Spawn(g.w, 3, 8, 5);  // scanned last: column 8
    Spawn(g.w, 4, 6, 7);
    ScoreFields(g.game);
    const auto destination = ChooseDestination(g.w);
    ASSERT_TRUE(destination);
    EXPECT_EQ(destination->x, 8);
    EXPECT_EQ(destination->y, 5);
}

TEST(PathPlanningTest, NoDestinationWhenEveryScoreIsNegative) {
    Planning g;
    // With range 0 only the lord's own castle is within range, and that is valued at -100000.
    g.w.lords[2][lord::kCastleRange] = 0;
    ScoreFields(g.game);
    EXPECT_FALSE(ChooseDestination(g.w));
}

TEST(PathPlanningTest, StepGoesAroundWaterAndNeverAcrossACastle) {
    Planning g;
    // Water north of the army and lord 1's castle moved to its east: the way to (6, 2) leads west.
    g.w.field(6, 4)[field::kTerrainClass] = 0;
    g.w.lords[1][lord::kCastleX] = 7;
    g.w.lords[1][lord::kCastleY] = 5;
    // The castle is moved in both places that describe it, the lord's record and the owner of the
    // field.
    g.w.field(7, 5)[field::kOwner] = 1;
    PlanPath(g.game, {6, 2, 1000});
    const auto step = ChooseStep(g.w);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->x, 5);
    EXPECT_EQ(step->y, 5);
}

TEST(PathPlanningTest, AnEnemyCastleCanBeTheDestination) {
    Planning g;
    PlaceArmy(g.w, 2, 4, 2);
    g.w.lords[2][lord::kComputerStrategy] = strategy::kAttack;
    g.w.lords[2][lord::kBuildingGoal] = 1;
    // With the army away, the castle field is judged as a castle alone.
    g.w.armies[1][army::kX] = 5;  // lord 1's army is out
    g.w.armies[1][army::kY] = 8;
    ScoreFields(g.game);
    const auto destination = ChooseDestination(g.w);
    ASSERT_TRUE(destination);
    EXPECT_EQ(destination->x, 2);
    EXPECT_EQ(destination->y, 2);
    PlanPath(g.game, *destination);
    const auto step = ChooseStep(g.w);
    ASSERT_TRUE(step);
    // The step leads straight at the castle: a castle blocks the way only when it isn't the
    // destination itself.
    EXPECT_EQ(step->x, 3);
    EXPECT_EQ(step->y, 2);
}

TEST(PathPlanningTest, AFullListLosesTheWay) {
    Planning g;
    // Corner to corner over open land: the fill from (10, 10) uses up the 48 closed entries before
    // it reaches the army's neighbours.
    for (int l : {1, 3, 4}) testing::Remove(g.w, l);
    PlaceArmy(g.w, 2, 1, 1);
    PlanPath(g.game, {10, 10, 1000});
    EXPECT_FALSE(ChooseStep(g.w));
    int used = 0;
    // Entries count from 1, and the sum of the used marks shows that the list is really full, so
    // the missing step comes from the full list and not from blocked land.
    for (int e = 1; e <= kPathEntries; ++e) used += g.w.closedList[e][path_entry::kUsed];
    EXPECT_EQ(used, kPathEntries);
}

}  // namespace
}  // namespace varnholt
