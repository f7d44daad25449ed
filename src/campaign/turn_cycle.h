#pragma once
// The turn cycle: lords 1 to 4 in turn, a game turn whenever the turn passes back to the first lord.
// A human turn waits for the player; a computer turn runs at once. Where the turn stands is the
// game's turn phase (core/turn.h); SettleTurn is the one place that hands the turn on.

#include "context/game.h"

namespace varnholt {

inline constexpr int kMaxLordAdvances = 101;
inline constexpr int kMaxComputerSteps = 11;
inline constexpr int kMovesPerTurn = 4;
inline constexpr const char* kBattleRefusal = "Sorry, but during a battle you cannot do this.";

// Hands the turn on to the next lord in play when the phase says it is due, and does nothing
// otherwise. Called after every action and every timer tick, never in the middle of a rule.
void SettleTurn(Game& game);
// Ends the current lord's turn now and starts the next one's (the start of a game, the simulator).
void EndTurnNow(Game& game);
// The computer turn's timer: its steps are made (it waits while a battle that lord started runs).
void OnComputerTurnTimer(Game& game);
// The end-of-moves timer: the human lord's moves are spent (it waits while the buildings or hiring
// screen is open).
void OnEndOfMovesTimer(Game& game);

// True while the current lord is a human's: the lord's commands work only then, not while the turn
// hands on through the computer lords.
bool PlayersTurn(const Game& game);

// The campaign screen's "Skip turn" and magic portal commands.
void SkipTurn(Game& game);
void OpenPortal(Game& game);

// Shown when a command is refused during a battle. The battle is paused while the notice is up.
void RefuseDuringBattle(Game& game);

}  // namespace varnholt
