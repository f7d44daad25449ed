/*
 * Carries out a player's action by sending each kind to its rule function and then letting the
 * turn settle. Apply visits the action with Carry, whose overloads mostly just forward to the
 * rule.
 */
#include "campaign/actions.h"

#include "battle/battle_end.h"
#include "battle/battle_live.h"
#include "campaign/campaign_commands.h"
#include "campaign/turn_cycle.h"
#include "events/field_entry.h"

namespace varnholt {
namespace {

// The rule that carries out each kind of action.
struct Carry {
    Game& game;

    // The battle check for a step is made here, before MoveArmy is reached.
    void operator()(const action::Step& step) const {
        if (game.battlePanelShowing) RefuseDuringBattle(game);
        else MoveArmy(game, step.dx, step.dy);
    }
    void operator()(const action::Hire&) const { CommandHire(game); }
    void operator()(const action::Build&) const { CommandBuild(game); }
    void operator()(const action::Portal&) const { OpenPortal(game); }
    void operator()(const action::Options&) const { CommandOptions(game); }
    void operator()(const action::MoveHelp&) const { CommandMove(game); }
    void operator()(const action::SkipTurn&) const { SkipTurn(game); }
    void operator()(const action::BattleOrder& order) const { GiveBattleCommand(game, order.order); }
    void operator()(const action::EditBattleOrders&) const { OpenCommandEditor(game); }
    void operator()(const action::PauseBattle&) const { ToggleBattlePause(game); }
    void operator()(const action::Duel&) const { ChallengeEnemyLeader(game); }
    void operator()(const action::Retreat&) const { PlayerRetreat(game); }
};

}  // namespace

void Apply(Game& game, const Action& action) {
    // The visit needs an overload for every kind of action, so a new kind without one in Carry
    // does not compile.
    std::visit(Carry{game}, action);
    // Runs after refused actions too, so it must cope with a turn that has not ended.
    SettleTurn(game);
}

}  // namespace varnholt
