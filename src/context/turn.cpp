/*
 * Moves the turn between its phases and runs the two timers that go with them. NextTurnState
 * computes the new state from the old one and an event without touching the game; ChangeTurn
 * stores that result and then starts or stops timers on the port. A lord screen or battle
 * remembers in resume the phase it interrupted, and closing or ending it leads back there.
 */
#include "context/turn.h"

#include "context/game.h"

namespace varnholt {
namespace {

// How long the campaign waits before a spent or computer turn goes on: the last step is seen first.
constexpr int kHandOverDelayMs = 100;

bool PlayerMayAct(TurnPhase phase) { return phase == TurnPhase::PlayerMoves || phase == TurnPhase::MovesSpent; }

}  // namespace

TurnState NextTurnState(TurnState state, TurnEvent event) {
    using P = TurnPhase;
    if (state.phase == P::GameOver) return state;
    switch (event) {
    case TurnEvent::HumanTurnStarts: return {P::PlayerMoves, P::PlayerMoves};
    case TurnEvent::ComputerTurnStarts: return {P::ComputerActing, P::ComputerActing};
    case TurnEvent::MovesSpent:
        if (state.phase == P::PlayerMoves) state.phase = P::MovesSpent;
        break;
    case TurnEvent::ComputerStepsDone:
        // If the steps finish while a battle runs, the phase must stay Battle, so the phase to
        // return to is changed instead: {Battle, ComputerActing} becomes {Battle, ComputerDone},
        // and BattleEnds then lands in ComputerDone.
        if (state.phase == P::ComputerActing) state.phase = P::ComputerDone;
        else if (state.phase == P::Battle && state.resume == P::ComputerActing) state.resume = P::ComputerDone;
        break;
    case TurnEvent::LordScreenOpens:
        // Keeps the exact phase: a screen opened in MovesSpent closes back into MovesSpent, not
        // PlayerMoves.
        if (PlayerMayAct(state.phase)) state = {P::LordScreen, state.phase};
        break;
    case TurnEvent::LordScreenCloses:
        if (state.phase == P::LordScreen) state.phase = state.resume;
        break;
    case TurnEvent::BattleStarts:
        // A second start during a battle is ignored; otherwise resume would become Battle and the
        // battle could not be left through BattleEnds.
        if (state.phase != P::Battle) state = {P::Battle, state.phase};
        break;
    case TurnEvent::BattleEnds:
        if (state.phase == P::Battle) state.phase = state.resume;
        break;
    case TurnEvent::BattleEndsTurn:
        if (state.phase == P::Battle) state.phase = P::HandOnNow;
        break;
    case TurnEvent::TurnGivenUp:
        if (state.phase != P::Battle && state.phase != P::HandingOn) state.phase = P::HandOnNow;
        break;
    case TurnEvent::TurnHandedOn:
        if (state.phase == P::HandOnNow) state.phase = P::HandingOn;
        break;
    case TurnEvent::GameEnds: return {P::GameOver, P::GameOver};
    }
    return state;
}

void ChangeTurn(Game& game, TurnEvent event) {
    const TurnPhase before = game.turn.phase;
    game.turn = NextTurnState(game.turn, event);
    const TurnPhase after = game.turn.phase;
    Port& port = game.port;
    switch (event) {
    case TurnEvent::MovesSpent:
        // Only a real entry into the phase starts the timer, so a repeated MovesSpent does not
        // begin the wait again.
        if (after == TurnPhase::MovesSpent && before != after) port.StartTimer(TimerId::EndOfMoves, kHandOverDelayMs);
        break;
    // The computer turn's timer runs from the end of its steps; while a battle that lord started
    // still runs, its ticks wait for it.
    case TurnEvent::ComputerStepsDone: port.StartTimer(TimerId::ComputerTurnDone, kHandOverDelayMs); break;
    case TurnEvent::TurnHandedOn:
    // Both timers are stopped whichever lord was acting, so that no tick left over from this turn
    // fires into the next one or into a finished game.
    case TurnEvent::GameEnds:
        port.StopTimer(TimerId::EndOfMoves);
        port.StopTimer(TimerId::ComputerTurnDone);
        break;
    default: break;
    }
}

bool BattleRunning(const Game& game) { return game.turn.phase == TurnPhase::Battle; }

}  // namespace varnholt
