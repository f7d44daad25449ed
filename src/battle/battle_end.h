#pragma once
// What follows a battle the player fought: the undead of a soul sacrifice, the survivors written
// back, the battlefield claimed, and the end of the game.

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kVictoryText =
    "With the other lords defeated you become the new king of the empire. But ... there are rumors about a new "
    "threat from the north, far beyond the mountains. However this is a different story to be told at a different "
    "time.";
inline constexpr int kHighestUnlock = 12;

// How a battle ended, from the player's side. A retreat leaves it undecided.
enum class BattleOutcome { Undecided, Won, Lost, Draw };

// The aftermath of a battle that has ended (victory, defeat, draw or either retreat). The turn
// goes on from where the battle began, or, when it spent the human lord's last moves, as soon as
// the action or tick that ended it returns.
BattleOutcome EndBattle(Game& game);

// The soul sacrifice of a side's lord: a quarter of its lost battalions (at least one of every kind
// that lost any) rise again.
void RaiseUndead(Game& game, BattleSide& side);

// The branches of a won or lost battle that are decided by a duel between the lords' heroes.
// The player's army has beaten the garrison of an enemy castle and stands on it.
void AssaultEnemyCastle(Game& game);
// A computer army has beaten the garrison of the player's castle and stands on it.
void DefendOwnCastle(Game& game);
// The Duel button during a battle.
void ChallengeEnemyLeader(Game& game);

}  // namespace varnholt
