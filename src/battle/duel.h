#pragma once
// A duel between the player's hero and an enemy lord's hero, fought with the dungeon's combat on the
// dungeon screen against monster 0, which stands for the enemy lord's hero.

#include "context/game.h"

namespace varnholt {

inline constexpr int kDuelMonster = 0;
inline constexpr const char* kDuelPicture = "hero2.jpg";
inline constexpr const char* kDuelOpponentPicture = "Hero2";

// Fills monster 0 from the enemy lord's hero: its name and level, a plain duel opponent.
void SetUpDuelOpponent(World& world, int enemyLord);

// The player's hero (at full health) against the enemy lord's hero: opens the fight and shows the
// dungeon screen until the fight is over. Whether the hero can die is the fight's own rule: it stays
// alive while the battle panel shows or the castle defence duel flag is set. Returns whether the
// foe fell.
bool FightDuel(Game& game, int enemyLord);

}  // namespace varnholt
