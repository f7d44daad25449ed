#pragma once
// Dungeon fights without a window: a hero of a given level at full health against one monster,
// fought by the real fight rules on the headless port's clock. A scripted
// player clicks a fixed time after the buttons come back (the cooldown) and chooses as a careful
// player does:
//   - the heroic Strike when it kills the foe;
//   - Retreat when the next blow or two may kill the hero and the foe has more than half its health;
//   - Heal when the hero is down to half its health (or below, when Retreat was not chosen);
//   - otherwise the heroic actions are kept for later, and the hero strikes with the blow that
//     kills the foe most surely when one can kill it, else with the blow of the highest expected
//     damage (hit chance times damage, counted over the 144 pairs of rolls).
// Eating is not part of a fight: between fights a player eats (six rations a run), so each fight
// starts at full health.

#include <cstdint>
#include <string>
#include <vector>

#include "context/game.h"
#include "dungeon/combat.h"
#include "files/folders.h"
#include "sim/headless_port.h"

namespace varnholt::sim {

enum class FightEnd { Won, Fled, Died, Unfinished };

enum class Move { Thrust, Slash, Smash, Strike, Heal, Retreat };

// What the hero carries: nothing (a new hero), or what the rooms of its level hand out most: the
// best Common primary weapon, second weapon and armour of its own level (by hit and damage).
enum class Gear { None, Common };

// What the player sees when the buttons come back.
struct FightSituation {
    int32_t heroHealth = 0, heroMaxHealth = 0, heroHit = 0, heroDamage = 0;
    int32_t foeHealth = 0, foeMaxHealth = 0, foeHit = 0, foeDamage = 0;
    bool heroicReady = false;
};

// The chance that a blow of `kind` hits (Strike always does) and the damage it deals.
double HitChance(int32_t heroHit, int32_t foeHit, Attack kind);
int32_t BlowDamage(int32_t heroDamage, Attack kind);

Move ChooseMove(const FightSituation& s);

struct FightTally {
    int won = 0, fled = 0, died = 0, unfinished = 0;
    int Total() const { return won + fled + died + unfinished; }
    void Add(FightEnd end);
    void Add(const FightTally& other, int weight);  // `weight` times the other tally
};

// One game whose monster table holds a monster file; every fight starts afresh on it.
class FightArena {
public:
    FightArena(const Folders& folders, int32_t difficulty, int reactionMs);
    // Reads the monster file `monsters`.mon and the item file `items`.itm. Returns an empty string,
    // or what went wrong.
    std::string Load(const std::string& monsters, const std::string& items);
    // One fight with its own seed. A boss fight stands in the boss room.
    FightEnd Fight(int heroLevel, Gear gear, int monster, uint32_t seed, bool boss);
    const World& world() const { return game_.world; }
    // Makes the hero a fresh hero of `level` with `gear` at full health; returns that health.
    int32_t PrepareHero(int level, Gear gear);

private:
    FightSituation Situation() const;
    HeadlessPort port_;
    Game game_;
    int32_t difficulty_;
    int reactionMs_;
};

// The table of every hero level, without items and with the Common gear of its level, against the
// monsters it meets in rooms and as the boss, `fights` fights each (fight k uses seed `seed` + k),
// with a summary in the end.
std::string DescribeFights(FightArena& arena, const std::string& monsterFile, int fights, uint32_t seed);

}  // namespace varnholt::sim
