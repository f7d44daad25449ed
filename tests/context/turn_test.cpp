#include "context/turn.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace varnholt {
namespace {

using P = TurnPhase;
using E = TurnEvent;

struct TransitionCase {
    TurnState from;
    TurnEvent event;
    TurnState to;
};

// Every move of the turn: who may act and when the turn goes on.
TEST(TurnPhase, TheTableMovesTheTurn) {
    const TransitionCase cases[] = {
        // The turn reaches a lord.
        {{P::HandingOn, P::PlayerMoves}, E::HumanTurnStarts, {P::PlayerMoves, P::PlayerMoves}},
        {{P::HandingOn, P::PlayerMoves}, E::ComputerTurnStarts, {P::ComputerActing, P::ComputerActing}},
        // The human's moves are spent; a lord's screen holds the hand-over until it closes.
        {{P::PlayerMoves, P::PlayerMoves}, E::MovesSpent, {P::MovesSpent, P::PlayerMoves}},
        {{P::MovesSpent, P::PlayerMoves}, E::LordScreenOpens, {P::LordScreen, P::MovesSpent}},
        {{P::LordScreen, P::MovesSpent}, E::LordScreenCloses, {P::MovesSpent, P::MovesSpent}},
        {{P::PlayerMoves, P::PlayerMoves}, E::LordScreenOpens, {P::LordScreen, P::PlayerMoves}},
        {{P::ComputerActing, P::ComputerActing}, E::LordScreenOpens, {P::ComputerActing, P::ComputerActing}},
        // A battle returns to where it began, or ends the human's turn.
        {{P::PlayerMoves, P::PlayerMoves}, E::BattleStarts, {P::Battle, P::PlayerMoves}},
        {{P::Battle, P::PlayerMoves}, E::BattleEnds, {P::PlayerMoves, P::PlayerMoves}},
        {{P::Battle, P::PlayerMoves}, E::BattleEndsTurn, {P::HandOnNow, P::PlayerMoves}},
        {{P::Battle, P::PlayerMoves}, E::MovesSpent, {P::Battle, P::PlayerMoves}},
        {{P::Battle, P::PlayerMoves}, E::TurnGivenUp, {P::Battle, P::PlayerMoves}},
        // A computer lord's battle with the human: its steps end meanwhile, its turn goes on after.
        {{P::ComputerActing, P::ComputerActing}, E::BattleStarts, {P::Battle, P::ComputerActing}},
        {{P::Battle, P::ComputerActing}, E::ComputerStepsDone, {P::Battle, P::ComputerDone}},
        {{P::Battle, P::ComputerDone}, E::BattleEnds, {P::ComputerDone, P::ComputerDone}},
        {{P::ComputerActing, P::ComputerActing}, E::ComputerStepsDone, {P::ComputerDone, P::ComputerActing}},
        // Handing on: once, and never from a finished game.
        {{P::ComputerDone, P::ComputerDone}, E::TurnGivenUp, {P::HandOnNow, P::ComputerDone}},
        {{P::HandOnNow, P::PlayerMoves}, E::TurnHandedOn, {P::HandingOn, P::PlayerMoves}},
        {{P::HandingOn, P::PlayerMoves}, E::TurnGivenUp, {P::HandingOn, P::PlayerMoves}},
        {{P::PlayerMoves, P::PlayerMoves}, E::TurnHandedOn, {P::PlayerMoves, P::PlayerMoves}},
        {{P::Battle, P::PlayerMoves}, E::GameEnds, {P::GameOver, P::GameOver}},
        {{P::GameOver, P::GameOver}, E::HumanTurnStarts, {P::GameOver, P::GameOver}},
        {{P::GameOver, P::GameOver}, E::TurnGivenUp, {P::GameOver, P::GameOver}},
    };
    for (const TransitionCase& c : cases) {
        const TurnState to = NextTurnState(c.from, c.event);
        EXPECT_EQ(to.phase, c.to.phase) << static_cast<int>(c.from.phase) << " + " << static_cast<int>(c.event);
        EXPECT_EQ(to.resume, c.to.resume) << static_cast<int>(c.from.phase) << " + " << static_cast<int>(c.event);
    }
}

// The phases that wait for a clock start it as they are entered, and the hand-over and the game's
// end stop both.
TEST(TurnPhase, ChangingTheTurnRunsTheCampaignClocks) {
    testing::TestGame t;
    ChangeTurn(t.game, E::MovesSpent);
    EXPECT_EQ(t.port.timers.at(TimerId::EndOfMoves), 100);
    ChangeTurn(t.game, E::ComputerTurnStarts);
    ChangeTurn(t.game, E::BattleStarts);
    ChangeTurn(t.game, E::ComputerStepsDone);  // it runs, and waits for the battle
    EXPECT_TRUE(t.port.TimerRunning(TimerId::ComputerTurnDone));
    ChangeTurn(t.game, E::GameEnds);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves));
    EXPECT_FALSE(t.port.TimerRunning(TimerId::ComputerTurnDone));
    EXPECT_EQ(t.game.turn.phase, P::GameOver);
}

}  // namespace
}  // namespace varnholt
