/*
 * Runs a duel as a dungeon fight by writing the enemy lord's hero into a monster record, opening
 * the fight and waiting on the dungeon screen.
 */
#include "battle/duel.h"

#include "context/game.h"
#include "dungeon/combat.h"
#include "hero/hero_health.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {

void SetUpDuelOpponent(World& w, int enemyLord) {
    w.monsterTexts.set(kDuelMonster, monster::kNameText, w.heroName(enemyLord));
    w.monsterTexts.set(kDuelMonster, monster::kPictureText, kDuelOpponentPicture);
    Record& m = w.monsters[kDuelMonster];
    m[monster::kPresent] = 1;
    m[monster::kLevel] = w.lords.get(enemyLord, lord::kHeroLevel);
    m[monster::kKind] = 0;
    m[monster::kEncounterClass] = 1;
    m[monster::kVoice] = 1;
    m[monster::kDuelOpponent] = 1;
}

bool FightDuel(Game& game, int enemyLord) {
    World& w = game.world;
    const int player = w.playerSide.army;
    w.heroLord = player;
    Record& hero = w.hero(player);
    // Earlier wounds do not count, as each duel starts at full health.
    hero[hero::kHealth] = MaxHealth(hero);
    RecomputeHeroHealth(game);
    SetUpDuelOpponent(w, enemyLord);
    // The opponent's record must be complete before the fight opens, and the result is read only
    // after the modal screen has closed.
    StartFight(game, kDuelMonster);
    game.port.ShowModal(Screen::Dungeon);
    return FightWon(game);
}

}  // namespace varnholt
