/*
 * Gives tests a World with fixed stats, command tables, terrain and two lords, so that battle
 * results can be worked out by hand. SetUpBattleWorld writes into the world a TestGame already
 * holds, and the constructors of both battle structs call it and turn sound off. The structs
 * differ in where draws come from: queued values or a seeded generator. No troops are set, so a
 * test fills the armies before it starts a battle.
 */
#pragma once
// A small battle world: lord 1 (human, castle 2, 2) and lord 2 (computer, castle 9, 9) with the new
// game's unit stats and battle command tables; their armies meet on open land at 5, 5.

#include <memory>

#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt::testing {

inline void SetUpBattleWorld(World& w) {
    constexpr int kStats[10][2] = {{6, 10}, {12, 8},  {8, 6},  {20, 6},  {8, 10},
                                   {6, 20}, {14, 12}, {10, 6}, {30, 20}, {16, 16}};
    // Unit types count from 1 but the rows of kStats from 0, so type 2 reads row 1: attack 12 and
    // 8 hit points.
    for (int type = 1; type <= 10; ++type) {
        w.unitStats[static_cast<std::size_t>(type)][kUnitAttack] = kStats[type - 1][0];
        w.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = kStats[type - 1][1];
    }
    constexpr int kCommands[3][3] = {{1, 3, 1}, {1, 2, 1}, {3, 3, 3}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            w.playerCommands[row][column] = kCommands[row - 1][column - 1];
            w.computerCommands[row][column] = kCommands[row - 1][column - 1];
        }
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    for (int l : {1, 2}) {
        w.lords[l][lord::kInPlay] = 1;
        w.armies[l][army::kInPlay] = 1;
        w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
        const int castle = l == 1 ? 2 : 9;
        w.lords[l][lord::kCastleX] = castle;
        w.lords[l][lord::kCastleY] = castle;
        w.field(castle, castle)[field::kOwner] = l;
        w.armies[l][army::kX] = 5;
        w.armies[l][army::kY] = 5;
    }
    w.factionNames[2] = "House of Dawson";
    w.currentLord = 1;
}

// A game whose draws come from a script.
struct ScriptedBattle {
    // Members are initialised in declaration order, so random must stay declared above test, which
    // takes ownership of the generator. The raw pointer only lets tests queue draws and must not
    // be deleted.
    ScriptedBattle() : random(new ScriptedRandom), test(std::unique_ptr<RandomSource>(random)) {
        SetUpBattleWorld(test.game.world);
        test.game.general.sound = false;
    }
    ScriptedRandom* random;
    TestGame test;
    Game& game() { return test.game; }
    World& world() { return test.game.world; }
    FakePort& port() { return test.port; }
};

// A game with a seeded generator.
struct SeededBattle {
    SeededBattle() {
        SetUpBattleWorld(test.game.world);
        test.game.general.sound = false;
    }
    TestGame test;
    Game& game() { return test.game; }
    World& world() { return test.game.world; }
    FakePort& port() { return test.port; }
};

}  // namespace varnholt::testing
