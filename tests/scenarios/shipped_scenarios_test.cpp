// The thirteen scenarios as shipped: each loads as its number with its lords and files, passes the
// lint, and its map gives the theme, the tutorial and the event places what they need.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "context/scenario_loader.h"
#include "display/map_display.h"
#include "program/new_game.h"
#include "scenario/scenario_check.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

using Field = std::pair<int, int>;

// A new game of scenario k, read from the build's data folder as the game reads it.
struct LoadedScenario {
    bool loaded = false;
    std::unique_ptr<World> world;
};

const LoadedScenario& Load(int k) {
    static std::map<int, LoadedScenario> cache;
    auto [it, fresh] = cache.try_emplace(k);
    if (!fresh) return it->second;
    testing::TestGame t;
    t.game.folders.data = VARNHOLT_DATA_DIR;
    it->second.loaded = ReadModuleFile(t.game, ScenarioAt(k).baseName) && ReadScenarioData(t.game);
    if (it->second.loaded) ApplyNewGameDefaults(t.game.world);
    it->second.world = std::make_unique<World>(t.game.world);
    return it->second;
}

bool Enterable(const World& w, Field f) {
    return World::OnMap(f.first, f.second) && w.fieldValue(f.first, f.second, field::kTerrainClass) > 0;
}

std::vector<int> ActiveSites(const World& w, int kind) {
    std::vector<int> found;
    for (int s = 1; s <= kSiteCount; ++s)
        if (w.sites[s][site::kActive] > 0 && w.sites[s][site::kKind] == kind) found.push_back(s);
    return found;
}

Field SiteField(const World& w, int s) { return {w.sites[s][site::kX], w.sites[s][site::kY]}; }
Field CastleField(const World& w, int l) { return {w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY]}; }

// The enterable fields reachable from `start` by steps to the four neighbours, never entering `barred`.
std::set<Field> Reachable(const World& w, Field start, Field barred = {0, 0}) {
    std::set<Field> seen{start};
    std::deque<Field> queue{start};
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        for (Field next : {Field{x, y - 1}, Field{x + 1, y}, Field{x, y + 1}, Field{x - 1, y}})
            if (next != barred && Enterable(w, next) && seen.insert(next).second) queue.push_back(next);
    }
    return seen;
}

TEST(ShippedScenarios, EachLoadsAsItsNumberWithItsLordsAndFilesAndPassesTheLint) {
    // The dungeon monster sets by scenario, as the lord choice screen announces them.
    const std::array<const char*, kScenarioCount> monsters = {"beasts", "orcs",   "beasts", "orcs",   "beasts",
                                                              "undead", "beasts", "orcs",   "undead", "orcs",
                                                              "demons", "demons", "undead"};
    for (int k = 1; k <= kScenarioCount; ++k) {
        SCOPED_TRACE(ScenarioAt(k).baseName);
        const LoadedScenario& s = Load(k);
        ASSERT_TRUE(s.loaded);
        const World& w = *s.world;
        EXPECT_EQ(w.moduleTexts[kModuleTitle], ScenarioAt(k).caption);
        EXPECT_FALSE(w.moduleTexts[kModuleDescription].empty());
        EXPECT_EQ(w.moduleTexts[kModuleMapName], ScenarioAt(k).baseName);
        EXPECT_EQ(w.moduleTexts[kModuleMonsterName], monsters[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(w.moduleTexts[kModuleItemName], "armoury");
        EXPECT_EQ(w.scenarioSettings[2], k);

        ScenarioModule module;
        module.values = w.moduleValues;
        module.texts = w.moduleTexts;
        for (const scenario::Finding& f : scenario::CheckScenario(module, w, {}))
            ADD_FAILURE() << (f.error ? "error: " : "warning: ") << f.message;

        int inPlay = 0;
        for (int l = 1; l <= kLordCount; ++l) {
            if (!LordInPlay(w, l)) continue;
            ++inPlay;
            const auto [x, y] = CastleField(w, l);
            EXPECT_EQ(w.armies[l][army::kX], x);
            EXPECT_EQ(w.armies[l][army::kY], y);
            EXPECT_EQ(w.fieldValue(x, y, field::kOwner), l);
            for (int s2 = 1; s2 <= kSiteCount; ++s2)
                EXPECT_FALSE(w.sites[s2][site::kActive] > 0 && SiteField(w, s2) == CastleField(w, l))
                    << "site " << s2 << " on the castle of lord " << l;
        }
        EXPECT_GE(inPlay, 2);
        EXPECT_LE(inPlay, 4);
        EXPECT_GE(ActiveSites(w, 1).size(), 3u) << "cities";
    }
}

TEST(ShippedScenarios, ThemeSitesStandWhereTheirThemesNeedThem) {
    // Theme site kinds each scenario places (Showdown and Blood magic have no site rule).
    const std::map<int, std::vector<int>> themeKinds = {
        {1, {-1}}, {2, {-1, -2, -3}}, {3, {-1, -2, -3}}, {4, {-1}}, {5, {}},    {6, {-1, -2, -3}}, {7, {-1}},
        {8, {-1}}, {9, {-1, -2, -3}}, {10, {-1}},        {11, {}},  {12, {-1}}, {13, {-1}}};
    for (const auto& [k, kinds] : themeKinds) {
        SCOPED_TRACE(ScenarioAt(k).baseName);
        const World& w = *Load(k).world;
        for (int kind = -3; kind <= -1; ++kind) {
            const bool wanted = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
            EXPECT_EQ(ActiveSites(w, kind).size(), wanted ? 1u : 0u) << "kind " << kind;
        }
    }

    // The dragon sits on the only land route between the two halves: without its field, blue's half
    // and green's half fall apart.
    const World& hoard = *Load(1).world;
    const Field pass = SiteField(hoard, ActiveSites(hoard, -1).at(0));
    EXPECT_EQ(Reachable(hoard, CastleField(hoard, 1)).count(CastleField(hoard, 2)), 1u);
    EXPECT_EQ(Reachable(hoard, CastleField(hoard, 1), pass).count(CastleField(hoard, 2)), 0u);

    // Every graveyard lies next to a city, whose taxes it stops.
    const World& graves = *Load(9).world;
    for (int kind = -3; kind <= -1; ++kind) {
        const auto [x, y] = SiteField(graves, ActiveSites(graves, kind).at(0));
        bool besideCity = false;
        for (int city : ActiveSites(graves, 1))
            besideCity =
                besideCity || StepDistance(x, y, SiteField(graves, city).first, SiteField(graves, city).second) == 1;
        EXPECT_TRUE(besideCity) << "graveyard of kind " << kind;
    }

    // The demons feed on pillaged towns: Blood magic has more of them than any other map.
    for (int k = 1; k <= kScenarioCount; ++k) {
        if (k != 11) {
            EXPECT_GT(ActiveSites(*Load(11).world, 1).size(), ActiveSites(*Load(k).world, 1).size()) << k;
        }
    }
}

TEST(ShippedScenarios, TheFirstScenarioHasTheTutorialsFieldsFreeAndInRange) {
    const World& w = *Load(1).world;
    ASSERT_TRUE(LordInPlay(w, 1));
    // The army starts right of the wood at (3, 9).
    EXPECT_EQ(CastleField(w, 1), Field(4, 9));
    const int32_t range = w.lords[1][lord::kCastleRange];
    for (Field f : {Field{3, 9}, Field{5, 8}, Field{5, 6}}) {
        SCOPED_TRACE(::testing::Message() << "(" << f.first << ", " << f.second << ")");
        EXPECT_TRUE(Enterable(w, f));
        EXPECT_LE(StepDistance(4, 9, f.first, f.second), range);
        for (int l = 1; l <= kLordCount; ++l) EXPECT_FALSE(LordInPlay(w, l) && CastleField(w, l) == f);
        for (int s = 1; s <= kSiteCount; ++s) EXPECT_FALSE(w.sites[s][site::kActive] > 0 && SiteField(w, s) == f);
    }
    // A neutral level-0 town to conquer within reach, on blue's side of the pass.
    const std::set<Field> blueSide = Reachable(w, {4, 9}, SiteField(w, ActiveSites(w, -1).at(0)));
    bool town = false;
    for (int city : ActiveSites(w, 1)) {
        const auto [x, y] = SiteField(w, city);
        town = town || (w.sites[city][site::kOwner] == 0 && w.sites[city][site::kCityLevel] == 0 &&
                        StepDistance(4, 9, x, y) <= range && blueSide.count({x, y}) == 1);
    }
    EXPECT_TRUE(town);
    // And an enemy castle on the same side to point at.
    bool enemy = false;
    for (int l = 2; l <= kLordCount; ++l) enemy = enemy || (LordInPlay(w, l) && blueSide.count(CastleField(w, l)) == 1);
    EXPECT_TRUE(enemy);
}

TEST(ShippedScenarios, EveryEventPlaceKindAppearsOnSeveralMaps) {
    std::map<int, int> maps;  // kind -> number of maps placing it
    for (int k = 1; k <= kScenarioCount; ++k) {
        const World& w = *Load(k).world;
        for (int kind = 2; kind <= 9; ++kind) maps[kind] += ActiveSites(w, kind).empty() ? 0 : 1;
    }
    for (int kind = 2; kind <= 9; ++kind) EXPECT_GE(maps[kind], 4) << "event place kind " << kind;
}

}  // namespace
}  // namespace varnholt
