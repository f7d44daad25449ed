#pragma once
// A small campaign for the computer lords' tests: an open 10 x 10 land map, four lords in play with
// castles near the corners (range 5, no buildings) and their armies of 4 soldiers at home, lord 2
// the current computer lord, the usual battalion hit points.

#include "support/test_game.h"
#include "world/properties.h"
#include "world/world.h"

namespace varnholt::testing {

inline constexpr int kCastles[kLordCount + 1][2] = {{0, 0}, {2, 2}, {9, 2}, {2, 9}, {9, 9}};

inline void SetUpCampaign(World& w) {
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    constexpr int hitPoints[] = {0, 10, 8, 6, 6, 12};
    for (int type = 1; type <= 5; ++type) w.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = hitPoints[type];
    for (int l = 1; l <= kLordCount; ++l) {
        Record& r = w.lords[l];
        r[lord::kInPlay] = 1;
        r[lord::kController] = lord::kComputer;
        r[lord::kCastleX] = kCastles[l][0];
        r[lord::kCastleY] = kCastles[l][1];
        r[lord::kCastleRange] = 5;
        r[lord::kGold] = 0;
        r[lord::kHeroLevel] = 1;
        w.field(kCastles[l][0], kCastles[l][1])[field::kOwner] = l;
        Record& a = w.armies[l];
        a[army::kInPlay] = 1;
        a[army::kX] = kCastles[l][0];
        a[army::kY] = kCastles[l][1];
        a[army::kMovesLeft] = 4;
        a[army::kSoldiers] = 4;
    }
    w.currentLord = 2;
}

inline void BuildAll(World& w, int l) {
    for (int b = 0; b < 8; ++b) w.lords[l][lord::kFirstBuilding + b] = 1;
}

inline void PlaceArmy(World& w, int l, int x, int y) {
    w.armies[l][army::kX] = x;
    w.armies[l][army::kY] = y;
    w.field(x, y)[field::kOwner] = l;
}

// Takes lord l out of the game, castle and all.
inline void Remove(World& w, int l) {
    w.lords[l][lord::kInPlay] = 0;
    w.armies[l][army::kInPlay] = 0;
    w.field(kCastles[l][0], kCastles[l][1])[field::kOwner] = 0;
    w.lords[l][lord::kCastleX] = 0;
    w.lords[l][lord::kCastleY] = 0;
    w.armies[l][army::kX] = 0;
    w.armies[l][army::kY] = 0;
}

struct AiGame : TestGame {
    AiGame() { SetUpCampaign(game.world); }
    World& w = game.world;
};

}  // namespace varnholt::testing
