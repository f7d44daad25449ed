// The duels between the lords' heroes are fought on the dungeon screen with the dungeon's combat,
// which the battles do not have yet. Until they do, these branches settle what they can without a
// duel: no castle changes hands after a battle, and a duel during a battle only refuses a neutral
// army.

#include "battle/battle_end.h"
#include "battle/battle_rules.h"
#include "ui/dialogs.h"

namespace varnholt {

void AssaultEnemyCastle(Game& game) {
    // Without the assault duel the enemy lord keeps the castle, as after a lost duel.
    game.world.playerSide.duelUsed = true;
    SendArmyHome(game.world, game.world.playerSide.army);
}

void DefendOwnCastle(Game& game) {
    // Without the defence duel the enemy is driven off, as after a won duel.
    game.world.playerSide.duelUsed = true;
    SendArmyHome(game.world, game.world.enemySide.army);
}

void ChallengeEnemyLeader(Game& game) {
    if (game.world.enemySide.army == 0) ShowNotice(game, "The enemy is not lead by a lord. You can only duel a lord.");
}

}  // namespace varnholt
