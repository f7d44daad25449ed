#pragma once
// The real-time fight of the dungeon screen: the hero's blows with their cooldown, the opponent's
// blows every 1.3 s once the hero has struck, the heroic actions and the outcome. Dungeon rooms,
// the boss, the lords' duels and the theme fights all use it; the last two fill monster 0 first.

#include <string>

#include "context/game.h"
#include "hero/fight_pause.h"

namespace varnholt {

inline constexpr int kCooldownTicks = 6;

enum class Attack { Thrust = 1, Slash = 2, Smash = 3, Strike = 4 };

// Sets up the opponent from monster m (0..100) and shows the combat panel. Returns at once: the
// fight runs on the screen's buttons and timers.
void StartFight(Game& game, int monster);
// The outcome, for callers outside the dungeon once the dungeon screen has closed.
bool FightWon(const Game& game);

// Button handlers: Thrust, Slash, Smash and Strike; Heal; Retreat; the hidden kill cheat.
void HeroAction(Game& game, Attack kind);
void Heal(Game& game);
void Retreat(Game& game);
void KillCheat(Game& game);

// One hero blow (with its two draws and the heroic roll) and one opponent blow.
void HeroAttack(Game& game, Attack kind);
void MonsterAttack(Game& game);
// Ends the fight when either side has no health left.
void ResolveFight(Game& game);
void CollectRoomTreasure(Game& game);
void UpdateFightPictures(Game& game);

// Experience for slaying a monster of level `monsterLevel` with a hero of level `heroLevel`.
int32_t ExperienceForKill(int32_t heroLevel, int32_t monsterLevel);

// The struck hero's portrait flashes until the flash timer's tick.
void FlashHeroHit(Game& game);
// The fight clocks stop while a refusal is shown and resume afterwards.
void RefuseDuringFight(Game& game, const std::string& text);

// Timer ticks.
void OnFightCooldownTick(Game& game);
void OnOpponentBlowTick(Game& game);
void OnHeroFlashTick(Game& game);
void OnOpponentFlashTick(Game& game);

}  // namespace varnholt
