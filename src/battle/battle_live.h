#pragma once
// The battle the player fights on the campaign screen's battle panel: the player's commands, the
// enemy's clock and rounds, the command delay, pause, retreat and the end of the fight.

#include "context/game.h"

namespace varnholt {

inline constexpr int kBattleClockMs = 400;
inline constexpr int kLogoFlashMs = 250;
inline constexpr int kTicksPerRound = 10;     // the enemy strikes every 10 running ticks
inline constexpr int kCommandDelayTicks = 9;  // the delay ends when its counter exceeds this

inline constexpr const char* kPausedPicture = "m1_pause_g.jpg";
inline constexpr const char* kRunningPicture = "m1_pause.jpg";
inline constexpr const char* kFullHourglass = "hourglass_100of100_sm.jpg";
inline constexpr const char* kRetreatPicture = "m1_action_retreat.jpg";
inline constexpr const char* kBattlePicture = "battlepic.jpg";
inline constexpr const char* kCastleRetreatRefusal = "You are defending your castle! You cannot retreat!";
inline constexpr int kTutorialReinforcement = 6;

// The normal and the struck coat of arms of a lord; a neutral army's picture by its kind.
std::string BattleLogo(int army);
std::string HitLogo(int army);
std::string NeutralPicture(int32_t kind);
// "Health0.jpg" .. "Health9.jpg" by how much of its initial strength a side has left.
std::string HealthPicture(int32_t initial, int32_t current);

// A left click on Attack!, Flank! or Defend! (commands 1, 2, 3).
void GiveBattleCommand(Game& game, int command);
// The strike a command orders, without the clocks and buttons around it.
void PlayerStrike(Game& game, int command);
// The enemy side's round, when its clock has run ten ticks.
void EnemyRound(Game& game);
// Recomputes both sides' hit points and what the panel shows of them.
void RefreshHealth(Game& game);
// After every strike: a side wiped out ends the battle (the tutorial reinforces the player first).
void CheckBattleEnd(Game& game);
// The pause button.
void ToggleBattlePause(Game& game);
// The Retreat button; refused on the player's own castle.
void PlayerRetreat(Game& game);
// Modify..: the command editor, while the battle clocks go on.
void OpenCommandEditor(Game& game);

// A campaign command refused during a battle holds the clocks while its notice shows, and lets the
// battle run on afterwards, paused or not before.
void HoldBattleForNotice(Game& game);
void ResumeBattleAfterNotice(Game& game);

// Tick handlers.
void OnEnemyClockTick(Game& game);
void OnCommandDelayTick(Game& game);
void OnPlayerLogoTimer(Game& game);
void OnEnemyLogoTimer(Game& game);

// The clocks; the battle keeps its own record of which run.
void StartEnemyClock(Game& game);
void StopEnemyClock(Game& game);
void StartCommandDelay(Game& game);
void StopCommandDelay(Game& game);
// Enemy clock, command delay and both logo timers.
void StopBattleTimers(Game& game);

}  // namespace varnholt
