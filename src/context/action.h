#pragma once
// A player's decision as a value. The screens and their keys make one and hand it to ApplyAction;
// the campaign's Apply checks it and carries it out, then lets the turn go on if the action ended it.
// Every input of the campaign map and the battle panel reaches the rules this one way.

#include <variant>

namespace varnholt {

class Game;

namespace action {

struct Step {  // the army steps to the next field: dx, dy one of (0,-1) (1,0) (0,1) (-1,0)
    int dx = 0;
    int dy = 0;
};
struct Hire {};      // opens the hiring screen
struct Build {};     // opens the buildings screen
struct Portal {};    // the magic portal home, after the player's yes
struct Options {};   // opens the options
struct MoveHelp {};  // "Move": explains how the army moves
struct SkipTurn {};

struct BattleOrder {  // 1 attack, 2 flank, 3 defend
    int order = 1;
};
struct EditBattleOrders {};
struct PauseBattle {};  // pauses a running battle or lets a paused one run
struct Duel {};         // challenges the enemy's leader
struct Retreat {};

}  // namespace action

using Action = std::variant<action::Step, action::Hire, action::Build, action::Portal, action::Options,
                            action::MoveHelp, action::SkipTurn, action::BattleOrder, action::EditBattleOrders,
                            action::PauseBattle, action::Duel, action::Retreat>;

// Hands the action to the rules (the slot the program fills, GameHooks::applyAction).
void ApplyAction(Game& game, const Action& action);

}  // namespace varnholt
