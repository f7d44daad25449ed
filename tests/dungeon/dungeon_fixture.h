#pragma once
// A small dungeon world for rule tests: lord 1 human with a fresh hero, a few monsters and items,
// and a game whose random draws are either seeded or scripted.

#include <memory>

#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt::testing {

inline void FreshHero(World& w, int l, int32_t level = 1) {
    Record& h = w.hero(l);
    h[hero::kAlive] = 1;
    h[hero::kPortrait] = 1;
    h[hero::kExperienceNeeded] = 400;
    h[hero::kLevel] = level;
    h[hero::kRations] = 10;
    h[hero::kBaseHealth] = 25 + 5 * (level - 1);
    h[hero::kHealth] = h[hero::kBaseHealth];
    w.heroNames.set(l, kHeroRecord, "Sir Arthur");
}

inline void AddMonster(World& w, int m, int32_t level, int32_t encounterClass = 2, int32_t kind = 0) {
    w.monsters[m][monster::kPresent] = 1;
    w.monsters[m][monster::kLevel] = level;
    w.monsters[m][monster::kEncounterClass] = encounterClass;
    w.monsters[m][monster::kKind] = kind;
    w.monsterTexts.set(m, monster::kNameText, "Rat " + std::to_string(m));
    w.monsterTexts.set(m, monster::kPictureText, "m1_rat");
}

inline void AddItem(World& w, int i, int32_t level, int32_t rarity = 3) {
    w.items[i][item::kPresent] = 1;
    w.items[i][item::kKind] = 1;
    w.items[i][item::kLevel] = level;
    w.items[i][item::kRarity] = rarity;
}

inline void GiveItem(World& w, int l, int slot, int i) {
    Record& s = w.backpacks[static_cast<std::size_t>(l)][backpack::kFirstSlotRecord + slot];
    s[backpack::kOccupied] = 1;
    s[backpack::kItem] = i;
}

// Lord 1, human, castle at (2, 2), army at (5, 5), 100 gold, in a run of a two-room floor:
// the stairway (3, 3) with a door east to the room (4, 3).
inline void DungeonWorld(World& w) {
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kGold] = 100;
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 5;
    w.armies[1][army::kY] = 5;
    w.currentLord = w.heroLord = 1;
    FreshHero(w, 1);
    Record& stairs = w.room(3, 3);
    stairs[room::kExists] = 1;
    stairs[room::kType] = 6;
    stairs[room::kStairs] = 2;
    stairs[room::kExplored] = 1;
    stairs[room::kDoorEast] = 1;
    Record& next = w.room(4, 3);
    next[room::kExists] = 1;
    next[room::kType] = 4;
    next[room::kDoorWest] = 1;
    w.hero(1)[hero::kColumn] = 3;
    w.hero(1)[hero::kRow] = 3;
    w.hero(1)[hero::kDungeonGold] = 100;
    w.dungeonActive = 1;
    w.inDungeon = true;
}

// A game whose every draw is scripted; sound and music off so only the rules draw.
struct ScriptedGame {
    ScriptedGame() : random(new ScriptedRandom), test(std::unique_ptr<RandomSource>(random)) {
        game.general.sound = false;
        game.general.music = false;
    }
    ScriptedRandom* random;
    TestGame test;
    Game& game = test.game;
    FakePort& port = test.port;
    World& world = test.game.world;
};

}  // namespace varnholt::testing
