#pragma once
// The turn cycle: lords 1 to 4 in turn, a game turn whenever the turn passes back to the first lord.
// A human turn waits for the player; a computer turn runs at once and Timer1 hands the turn on.

#include "context/game.h"

namespace varnholt {

inline constexpr int kTurnTimerMs = 100;
inline constexpr int kMaxLordAdvances = 101;
inline constexpr int kMaxComputerSteps = 11;
inline constexpr int kMovesPerTurn = 4;
inline constexpr const char* kBattleRefusal = "Sorry, but during a battle you cannot do this.";

// Ends the current lord's turn and starts the next one's.
void NextLord(Game& game);
// Timer1: a computer turn is over (it idles while a battle that lord started is running).
void OnCampaignTimer1(Game& game);
// Timer3: a human turn's moves are spent (it idles while the buildings or hiring screen is open).
void OnCampaignTimer3(Game& game);

// True while the current lord is a human's: the lord's commands work only then, not while the turn
// hands on through the computer lords.
bool PlayersTurn(const Game& game);

// The campaign screen's "Skip turn" and magic portal commands.
void SkipTurn(Game& game);
void OpenPortal(Game& game);

// Shown when a command is refused during a battle. The battle is paused while the notice is up.
void RefuseDuringBattle(Game& game);

}  // namespace varnholt
