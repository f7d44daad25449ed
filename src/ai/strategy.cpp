#include "ai/strategy.h"

#include <algorithm>
#include <cstdint>

#include "ai/computer_hire.h"
#include "context/game.h"
#include "economy/buildings.h"
#include "world/army_strength.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kDefencePriority = 100000;
constexpr int32_t kWallsPriority = 10000;
constexpr int32_t kBarracksPriority = 9500;
constexpr int32_t kThreatPriority = 9000;
constexpr int32_t kKeepPriority = 8000;
constexpr int32_t kAttackPriority = 7500;
constexpr int32_t kCastlePriority = 7000;
constexpr int32_t kHirePriority = 6000;
constexpr int32_t kDefenceDistance = 3;  // an enemy army closer than this is at the gates
constexpr int32_t kGoldPerPotentialSoldier = 400;
constexpr int32_t kManySoldiers = 10;
constexpr int32_t kTooManySoldiersForNoKeep = 20;
constexpr int32_t kMainThemeSite = -1;

// Buildings by number.
constexpr int kBarracks = 1, kWalls = 2, kKeep = 3, kBowmaker = 4, kTreasury = 5, kStables = 6, kScoutCamp = 7,
              kWorkshop = 8;
// What "castle complete" means to a computer lord; the Guildhouse is never built by one.
constexpr int kCastleBuildings[] = {kBarracks, kWalls, kKeep, kBowmaker, kTreasury, kStables, kScoutCamp, kWorkshop};
// The order in which an incomplete castle is completed.
constexpr int kCompletionOrder[] = {kBarracks, kStables, kBowmaker, kTreasury, kScoutCamp, kWorkshop};

bool InPlay(const World& w, int l) { return w.lords.get(l, lord::kInPlay) > 0; }
int32_t ArmyValue(const World& w, int l, int property) { return w.armies.get(l, property); }

int32_t CastleDistanceToArmy(const World& w, int l, int k) {
    return StepDistance(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], w.armies[k][army::kX],
                        w.armies[k][army::kY]);
}
int32_t CastleDistanceToCastle(const World& w, int l, int k) {
    return StepDistance(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], w.lords[k][lord::kCastleX],
                        w.lords[k][lord::kCastleY]);
}

// In scenario 11 an attack that has already been chosen turns on the human lord who holds the
// theme's prize (the last such lord), if there is one.
int AttackCandidate(const Game& game, int i, int32_t s) {
    const World& w = game.world;
    if (ScenarioNumber(w) != 11 || s != strategy::kAttack) return i;
    int candidate = i;
    for (int k = 1; k <= kLordCount; ++k)
        if (w.lords[k][lord::kController] == lord::kHuman && InPlay(w, k) && w.lords[k][lord::kThemeCounter] == 1)
            candidate = k;
    return candidate;
}

bool MainThemeSiteActive(const World& w) {
    for (int site = 1; site <= kSiteCount; ++site)
        if (w.sites[site][site::kActive] > 0 && w.sites[site][site::kKind] == kMainThemeSite) return true;
    return false;
}

}  // namespace

StrategyChoice ChooseStrategy(const Game& game, int l) {
    const World& w = game.world;
    StrategyChoice c;
    int32_t& s = c.strategy;
    int32_t& p = c.priority;
    int32_t& t = c.target;
    const int32_t mine = ArmyStrength(w, l);

    for (int k = 1; k <= kLordCount; ++k)
        if (k != l && CastleDistanceToArmy(w, l, k) < kDefenceDistance && InPlay(w, k) && p < kDefencePriority) {
            s = strategy::kDefend;
            p = kDefencePriority;
            t = k;
        }
    if (!Built(w, l, kWalls) && p < kWallsPriority) {
        s = strategy::kBuildWalls;
        p = kWallsPriority;
    }
    if (!Built(w, l, kBarracks) && p < kBarracksPriority) {
        s = strategy::kBuildBarracks;
        p = kBarracksPriority;
    }

    // A stronger enemy army: as it stands, then as its gold could make it.
    int32_t best = 0;
    for (int k = 1; k <= kLordCount; ++k) {
        if (k == l) continue;
        const int32_t theirs = ArmyStrength(w, k);
        if ((!Built(w, l, kWalls) || ArmyValue(w, k, army::kCatapults) > 0) && mine < theirs && p < kThreatPriority &&
            InPlay(w, k) && theirs > best) {
            s = strategy::kCounterThreat;
            t = k;
            best = theirs;
        }
    }
    for (int k = 1; k <= kLordCount; ++k) {
        if (k == l) continue;
        const int64_t potential =
            int64_t{ArmyStrength(w, k)} +
            int64_t{w.lords[k][lord::kGold] / kGoldPerPotentialSoldier} * w.unitStat(1, kUnitHitPoints);
        if (mine < potential && p < kThreatPriority && InPlay(w, k) && potential > best) {
            s = strategy::kCounterThreat;
            t = k;
            best = static_cast<int32_t>(std::min<int64_t>(potential, INT32_MAX));
        }
    }
    if (s == strategy::kCounterThreat) {
        p = kThreatPriority;
        const int32_t soldiers = w.armies[l][army::kSoldiers];
        if (!Built(w, l, kBowmaker) && soldiers >= kManySoldiers) s = strategy::kBuildBowmaker;
        if (!Built(w, l, kStables) && soldiers >= kManySoldiers && ArmyValue(w, t, army::kKnights) > 0)
            s = strategy::kBuildStables;
        if (soldiers >= kTooManySoldiersForNoKeep && !Built(w, l, kKeep)) s = strategy::kBuildKeep;
    }
    if (!Built(w, l, kKeep) && p < kKeepPriority) {
        s = strategy::kBuildKeep;
        p = kKeepPriority;
    }

    // Attack the weakest enemy castle in reach.
    best = 100000;
    for (int i = 1; i <= kLordCount; ++i) {
        if (i == l) continue;
        const int candidate = AttackCandidate(game, i, s);
        const int32_t theirs = ArmyStrength(w, candidate);
        if (InPlay(w, candidate) && p < kAttackPriority &&
            CastleDistanceToCastle(w, l, candidate) < w.lords[l][lord::kCastleRange] &&
            (!Built(w, candidate, kWalls) || w.armies[l][army::kCatapults] > 0) && theirs < best) {
            s = strategy::kAttack;
            t = candidate;
            best = theirs;
        }
    }
    if (s == strategy::kAttack) {
        p = kAttackPriority;
        const int32_t theirs = ArmyStrength(w, t);
        if (mine < theirs + theirs / 3) s = strategy::kHire;
        if (s == strategy::kHire && (!Built(w, l, kBarracks) || (Built(w, t, kBowmaker) && !Built(w, l, kStables)) ||
                                     (Built(w, t, kStables) && !Built(w, l, kStables))))
            s = strategy::kCompleteCastle;
    }
    // The dragon pass scenario: nobody marches on a castle while the pass is held.
    if (ScenarioNumber(w) == 1 && MainThemeSiteActive(w) && s == strategy::kAttack) {
        s = strategy::kNone;
        p = 0;
    }
    for (int building : kCastleBuildings)
        if (!Built(w, l, building) && p < kCastlePriority) {
            s = strategy::kCompleteCastle;
            p = kCastlePriority;
        }
    if (p < kHirePriority) s = strategy::kHire;
    return c;
}

void StoreStrategy(World& world, int l, const StrategyChoice& choice) {
    Record& r = world.lords[l];
    r[lord::kComputerStrategy] = choice.strategy;
    r[lord::kBuildingGoal] = 0;
    if (choice.target != 0 && (choice.strategy == strategy::kAttack || choice.strategy == strategy::kCounterThreat ||
                               choice.strategy == strategy::kDefend))
        r[lord::kBuildingGoal] = choice.target;
}

void ActOnStrategy(Game& game, int l, int32_t s, int32_t target) {
    World& w = game.world;
    switch (s) {
    case strategy::kDefend:
    case strategy::kCounterThreat: ComputerHire(game, w.lords[l][lord::kGold], target); break;
    case strategy::kBuildWalls: BuildForComputer(game, l, kWalls); break;
    case strategy::kBuildBarracks: BuildForComputer(game, l, kBarracks); break;
    case strategy::kBuildKeep: BuildForComputer(game, l, kKeep); break;
    case strategy::kCompleteCastle:
        for (int building : kCompletionOrder)
            if (!Built(w, l, building)) {
                BuildForComputer(game, l, building);
                break;
            }
        break;
    case strategy::kBuildBowmaker: BuildForComputer(game, l, kBowmaker); break;
    case strategy::kBuildStables: BuildForComputer(game, l, kStables); break;
    case strategy::kHire: ComputerHire(game, w.lords[l][lord::kGold], 0); break;
    default: break;  // none and attack: the move does it
    }
}

}  // namespace varnholt
