#pragma once
// Where the turn stands. One phase says who may act and when the turn goes on, and one function
// moves it (ChangeTurn). The campaign hands the turn on in one place, when the phase says it is due
// (SettleTurn in campaign/turn_cycle.h): no rule below it hands a turn on itself.

#include <cstdint>

namespace varnholt {

class Game;

enum class TurnPhase : uint8_t {
    PlayerMoves,     // a human lord's turn: the player acts
    LordScreen,      // the buildings or hiring screen is open for the current lord
    Battle,          // a battle of the human's army runs, in whoever's turn
    MovesSpent,      // the human lord's moves are spent: the end-of-moves timer hands the turn on
    ComputerActing,  // a computer lord makes its steps
    ComputerDone,    // a computer lord's steps are made: the computer turn timer hands the turn on
    HandOnNow,       // the turn goes on as soon as the action or tick that ended it returns
    HandingOn,       // the turn is being handed on to the next lord in play
    GameOver,        // the game has ended: no turn is handed on
};

enum class TurnEvent : uint8_t {
    HumanTurnStarts,     // the turn reached a human lord
    ComputerTurnStarts,  // the turn reached a computer lord
    MovesSpent,          // the human lord's last step is made and nothing else runs
    ComputerStepsDone,   // the computer lord has made its steps (a battle it started may still run)
    LordScreenOpens,
    LordScreenCloses,
    BattleStarts,    // a battle of the human's army starts (automatic battles are over at once)
    BattleEnds,      // that battle has ended; the human lord's moves are left
    BattleEndsTurn,  // that battle has ended the human lord's turn: its moves were spent
    TurnGivenUp,     // "Skip turn", the portal home, the start of the first turn
    TurnHandedOn,    // the hand-over has begun
    GameEnds,
};

struct TurnState {
    TurnPhase phase = TurnPhase::PlayerMoves;
    // The phase a lord's screen or a battle returns to when it ends.
    TurnPhase resume = TurnPhase::PlayerMoves;
};

// The transition table: the state after `event`. An event a phase does not expect leaves it as it is;
// a finished game stays finished.
[[nodiscard]] TurnState NextTurnState(TurnState state, TurnEvent event);

// Moves the game's turn by `event` and starts or stops the campaign timer of the phase it enters.
void ChangeTurn(Game& game, TurnEvent event);

// True while a battle of the human's army runs.
[[nodiscard]] bool BattleRunning(const Game& game);

}  // namespace varnholt
