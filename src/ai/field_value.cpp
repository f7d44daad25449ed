#include "ai/field_value.h"

#include "context/game.h"
#include "context/tutorial_hooks.h"
#include "economy/buildings.h"
#include "world/army_strength.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kCastleValue = 100000;
constexpr int32_t kAvoid = -10000;
constexpr int32_t kSpawnValue = 1000;
constexpr int32_t kTraderBonus = 5000;
constexpr int32_t kTraderGold = 200;
constexpr int32_t kSpawnTrader = 3;
constexpr int32_t kCityKind = 1;

bool Trading(int32_t s) {
    return s == strategy::kBuildWalls || s == strategy::kBuildKeep || s == strategy::kCompleteCastle ||
           s == strategy::kBuildBowmaker || s == strategy::kBuildStables;
}
bool HoldsBack(int32_t s) { return s == strategy::kDefend || s == strategy::kAttack; }

struct Valuation {
    const Game& game;
    const World& w;
    int l;
    const Record& me;
    int32_t v = 0;

    int32_t strategy() const { return me[lord::kComputerStrategy]; }
    int32_t themeCounter() const { return me[lord::kThemeCounter]; }
    int32_t heroLevel() const { return me[lord::kHeroLevel]; }
    int32_t gold() const { return me[lord::kGold]; }
    int32_t honor() const { return me[lord::kHonor]; }
};

void ValueCity(Valuation& e, const Record& site, int number) {
    const World& w = e.w;
    const int32_t owner = site[site::kOwner];
    const int32_t garrison = GarrisonStrength(w, number);
    const int32_t mine = ArmyStrength(w, e.l);
    const bool canTake = mine > garrison && !HoldsBack(e.strategy());
    if (owner == 0 && canTake) e.v += 2500;
    if (ScenarioNumber(w) == 5 && !Built(w, e.l, 2)) e.v += 100000;
    if (owner != 0 && owner != e.l) {
        if (canTake) e.v += 2500;
        else e.v = kAvoid;
    }
    if ((owner == 0 || owner == e.l) && Trading(e.strategy()) && e.gold() >= 1000 && e.me[lord::kBuildingGoal] >= 1) {
        // The market has what the building being saved for still lacks.
        const BuildingPrice cost = BuildingCost(e.me[lord::kBuildingGoal]);
        for (int r = 0; r < 4; ++r)
            if (e.me[lord::kWood + r] < cost[static_cast<std::size_t>(2 + r)]) e.v += 500;
    }
    if (owner == e.l && site[site::kStoredTaxes] > 1000) e.v += 1000;
}

// The theme sites of the scenarios and the ordinary event places.
void ValueSite(Valuation& e, int number) {
    const Record& site = e.w.sites[number];
    const int32_t kind = site[site::kKind];
    const int32_t timer = site[site::kTimer];
    const int32_t scenario = ScenarioNumber(e.w);
    const int32_t c = e.themeCounter();
    int32_t& v = e.v;
    if (kind == -1 && scenario == 1) {
        if (c >= 5 || e.heroLevel() == 8) v += 5000;
        else v = kAvoid;
    } else if (kind < 0 && scenario == 2) {
        if (e.honor() < 20 || e.heroLevel() < 6 || timer != 0) v = 0;
        else v += 5000;
    } else if (kind == -1 && scenario == 3) {
        if (timer != 0 || c < 20 || e.gold() < 500) v = kAvoid;
        else v += 5000;
    } else if (kind < -1 && scenario == 3) {
        if (timer != 0) v = kAvoid;
        else v += 1000;
    } else if (kind == -1 && scenario == 4) {
        if (timer != 0 || c > 8) v = kAvoid;
        else v += 1000;
    } else if (kind == -1 && scenario == 6) {
        if (c < 1 || e.honor() < 10 || timer != 0) v = kAvoid;
        else v += 2500;
    } else if (kind == -1 && (scenario == 7 || scenario == 8)) {
        if (c < 1 || timer != 0) v = kAvoid;
        else v += 2500;
    } else if (kind == kCityKind) {
        ValueCity(e, site, number);
    } else if (kind == 2 || kind == 3) {
        v = 0;
    } else if (kind == 4) {
        v = timer != 0 || e.gold() < 500 ? 0 : v + 5000;
    } else if (kind == 5) {
        v = timer != 0 || e.gold() < 400 ? 0 : v + 5000;
    } else if (kind == 6) {
        v = timer != 0 || e.gold() < 600 ? 0 : v + 5000;
    } else if (kind > 6) {
        v = 0;
    }
}

}  // namespace

int CastleOwnerAt(const World& world, int x, int y) {
    const int owner = world.fieldValue(x, y, field::kOwner);
    if (!World::IsLord(owner)) return 0;
    const Record& r = world.lords[owner];
    return r[lord::kCastleX] == x && r[lord::kCastleY] == y ? owner : 0;
}

int32_t FieldValue(const Game& game, int x, int y) {
    const World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return 0;
    Valuation e{game, w, l, w.lords[l]};

    if (const int castle = CastleOwnerAt(w, x, y); castle != 0)
        e.v = e.strategy() == strategy::kAttack && e.me[lord::kBuildingGoal] == castle ? kCastleValue : -kCastleValue;

    if (const int slot = SpawnAt(w, x, y); slot != 0) {
        // A spawn the tutorial placed for the player is neither a goal nor a way through.
        if (TutorialKeepsSpawn(game, slot)) return kAvoid;
        e.v += kSpawnValue;
        if (w.spawns[slot][spawn::kKind] == kSpawnTrader && Trading(e.strategy()) && e.gold() >= kTraderGold &&
            e.me[lord::kBuildingGoal] > 0)
            e.v += kTraderBonus;
    }

    if (const int site = SiteAt(w, x, y); site != 0) ValueSite(e, site);

    const int owner = w.fieldValue(x, y, field::kOwner);
    if (World::IsLord(owner) && owner != l && w.lords[owner][lord::kInPlay] > 0 && w.armies[owner][army::kX] == x &&
        w.armies[owner][army::kY] == y) {
        const int32_t theirs = ArmyStrength(w, owner);
        const int32_t mine = ArmyStrength(w, l);
        if (mine < theirs) e.v = -50;
        if (mine < theirs / 2) e.v = -1000;
        if (int64_t{theirs} + theirs / 3 < mine) e.v += 1000;
    }

    if (StepDistance(e.me[lord::kCastleX], e.me[lord::kCastleY], x, y) > e.me[lord::kCastleRange]) e.v = kAvoid;
    return e.v;
}

}  // namespace varnholt
