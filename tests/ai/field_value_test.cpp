/*
 * Runs FieldValue over a table of small world changes and compares the exact number it returns.
 * Each case starts from a fresh AiGame, applies its setup to the world and then values one field,
 * so no case sees what another has changed. Most of them put something on plain land at (7, 3),
 * which is worth 0 by itself, so the expected number comes from what the setup added. Neighbouring
 * cases often differ in a single input, and together they pin the limit at which the value
 * changes.
 */
#include "ai/field_value.h"

#include <gtest/gtest.h>
#include <functional>

#include "ai/ai_fixture.h"
#include "ai/strategy.h"

namespace varnholt {
namespace {

using testing::AiGame;
using testing::PlaceArmy;

// A site record at (x, y).
Record& Site(World& w, int number, int kind, int x, int y) {
    // The slot isn't cleared first: a second call for the same slot rewrites these four values and
    // keeps owner, garrison, taxes and timer. The returned reference lets a case go on filling the
    // record.
    Record& s = w.sites[number];
    s[site::kActive] = 1;
    s[site::kKind] = kind;
    s[site::kX] = x;
    s[site::kY] = y;
    return s;
}

struct ValueCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores; GoogleTest rejects other names.
    const char* name;
    // Runs on the fresh world just before the valuation; an empty lambda leaves the fixture as it
    // is.
    std::function<void(World&)> setup;
    int x, y;
    int32_t value;
};

// Lord 2 (castle 9, 2, range 5, 4 soldiers = strength 40) values fields; (7, 3) is plain land.
const std::vector<ValueCase>& ValueCases() {
    // Built on first use, because the suite below asks for the table during static initialisation.
    static const std::vector<ValueCase> cases{
        {"PlainLand", [](World&) {}, 7, 3, 0},
        {"OwnCastle", [](World&) {}, 9, 2, -100000},
        {"EnemyCastle", [](World& w) { w.lords[2][lord::kCastleRange] = 99; }, 2, 2, -100000},
        {"TargetCastle",
         [](World& w) {
             w.lords[2][lord::kCastleRange] = 99;
             w.lords[2][lord::kComputerStrategy] = strategy::kAttack;
             // Under the attack strategy the building goal holds the number of the lord to attack.
             // Lord 1's castle at (2, 2) is worth -100000 in the case before and 100000 here.
             w.lords[2][lord::kBuildingGoal] = 1;
         },
         2, 2, 100000},
        {"BeyondCastleRange", [](World&) {}, 3, 3, -10000},
        {"Spawn",
         [](World& w) {
             w.spawns[4][spawn::kActive] = 1;
             w.spawns[4][spawn::kKind] = 1;
             w.spawns[4][spawn::kX] = 7;
             w.spawns[4][spawn::kY] = 3;
         },
         7, 3, 1000},
        {"TraderWhileSavingForABuilding",
         [](World& w) {
             w.spawns[1][spawn::kActive] = 1;
             w.spawns[1][spawn::kKind] = 3;
             w.spawns[1][spawn::kX] = 7;
             w.spawns[1][spawn::kY] = 3;
             // The trader's value depends on strategy, goal and gold together; this setup makes it
             // 6000, six times the kind 1 spawn above.
             w.lords[2][lord::kComputerStrategy] = strategy::kBuildWalls;
             w.lords[2][lord::kBuildingGoal] = 2;
             w.lords[2][lord::kGold] = 200;
         },
         7, 3, 6000},
        {"NeutralCityWeCanTake", [](World& w) { Site(w, 2, 1, 7, 3)[site::kFirstGarrison] = 3; }, 7, 3, 2500},
        {"NeutralCityTooStrong", [](World& w) { Site(w, 2, 1, 7, 3)[site::kFirstGarrison] = 4; }, 7, 3, 0},
        {"EnemyCityTooStrong",
         [](World& w) {
             Record& city = Site(w, 2, 1, 7, 3);
             city[site::kOwner] = 1;
             // A garrison beyond our strength makes an owned city repel at -10000, while the
             // ownerless one above only drops to 0.
             city[site::kFirstGarrison] = 6;
         },
         7, 3, -10000},
        {"CityWhileDefendingIsLeftAlone",
         [](World& w) {
             Record& city = Site(w, 2, 1, 7, 3);
             city[site::kOwner] = 1;
             // No garrison is set, so the low value comes from the defend strategy and not from
             // the city's strength.
             w.lords[2][lord::kComputerStrategy] = strategy::kDefend;
         },
         7, 3, -10000},
        {"OwnCityWithTaxes",
         [](World& w) {
             Site(w, 2, 1, 7, 3)[site::kOwner] = 2;
             // This second Site call keeps the owner set by the line before.
             Site(w, 2, 1, 7, 3)[site::kStoredTaxes] = 1001;
         },
         7, 3, 1000},
        {"ShowdownCityWithoutWalls",
         [](World& w) {
             w.scenarioSettings[2] = 5;
             // Nine defenders are more than the four that made the neutral city worthless above,
             // yet under scenario setting 5 the city gets the top value.
             Site(w, 2, 1, 7, 3)[site::kFirstGarrison] = 9;
         },
         7, 3, 100000},
        {"MercenaryCampAffordable",
         [](World& w) {
             Site(w, 5, 5, 7, 3);
             w.lords[2][lord::kGold] = 400;
         },
         7, 3, 5000},
        {"MercenaryCampOnItsTimer",
         [](World& w) {
             // Gold is the same as in the affordable case, so the running timer alone takes the
             // value from 5000 to 0.
             Site(w, 5, 5, 7, 3)[site::kTimer] = 2;
             w.lords[2][lord::kGold] = 400;
         },
         7, 3, 0},
        {"SpawnOnASorcerersField",
         [](World& w) {
             Site(w, 5, 2, 7, 3);
             w.spawns[1][spawn::kActive] = 1;
             w.spawns[1][spawn::kX] = 7;
             w.spawns[1][spawn::kY] = 3;
         },
         7, 3, 0},
        {"DragonPassUntilFiveEggs",
         [](World& w) {
             w.scenarioSettings[2] = 1;
             Site(w, 1, -1, 7, 3);
         },
         7, 3, -10000},
        {"DragonPassWithFiveEggs",
         [](World& w) {
             w.scenarioSettings[2] = 1;
             Site(w, 1, -1, 7, 3);
             // Five is the first count that opens the pass: the value turns from -10000 to 5000.
             w.lords[2][lord::kThemeCounter] = 5;
         },
         7, 3, 5000},
        {"ScenarioSixThemeSiteWithTenHonor",
         [](World& w) {
             w.scenarioSettings[2] = 6;
             Site(w, 1, -1, 7, 3);
             w.lords[2][lord::kThemeCounter] = 1;
             // Ten honor is just enough; the next case keeps the counter at 1 and fails with nine.
             w.lords[2][lord::kHonor] = 10;
         },
         7, 3, 2500},
        {"ScenarioSixThemeSiteWithNineHonorIsAvoided",
         [](World& w) {
             w.scenarioSettings[2] = 6;
             Site(w, 1, -1, 7, 3);
             w.lords[2][lord::kThemeCounter] = 1;
             w.lords[2][lord::kHonor] = 9;
         },
         7, 3, -10000},
        {"ThemeSiteOfAnotherScenarioIsPlain", [](World& w) { Site(w, 1, -1, 7, 3); }, 7, 3, 0},
        {"MuchStrongerEnemyArmy",
         [](World& w) {
             PlaceArmy(w, 1, 7, 3);
             // At 10 strength a soldier this is 90 against our 40, and the field repels strongly.
             // Five soldiers, 50 against 40, cost only 50 points in the next case.
             w.armies[1][army::kSoldiers] = 9;
         },
         7, 3, -1000},
        {"StrongerEnemyArmy",
         [](World& w) {
             PlaceArmy(w, 1, 7, 3);
             w.armies[1][army::kSoldiers] = 5;
         },
         7, 3, -50},
        {"MuchWeakerEnemyArmy",
         [](World& w) {
             PlaceArmy(w, 1, 7, 3);
             // Here 20 stands against 40, which makes the enemy army as attractive as a kind 1
             // spawn; equal armies give 0.
             w.armies[1][army::kSoldiers] = 2;
         },
         7, 3, 1000},
        {"EvenEnemyArmy", [](World& w) { PlaceArmy(w, 1, 7, 3); }, 7, 3, 0},
    };
    return cases;
}

class FieldValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FieldValueTest, Values) {
    AiGame g;
    GetParam().setup(g.w);
    EXPECT_EQ(FieldValue(g.game, GetParam().x, GetParam().y), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(FieldValues, FieldValueTest, ::testing::ValuesIn(ValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnholt
