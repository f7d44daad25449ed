#include "campaign/actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/battle_start.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// Lord 1 (human) and lord 2 (computer) on an all-land map, lord 1's army on its castle at (2, 2)
// with soldiers and its moves, and the turn lord 1's.
void PrepareTurnOfLord1(TestGame& t) {
    World& w = t.game.world;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    for (auto [l, controller, x] : {std::array{1, lord::kHuman, 2}, std::array{2, lord::kComputer, 9}}) {
        w.lords[l][lord::kInPlay] = 1;
        w.lords[l][lord::kController] = controller;
        w.lords[l][lord::kCastleX] = x;
        w.lords[l][lord::kCastleY] = 2;
        w.lords[l][lord::kCastleRange] = 3;
        w.armies[l][army::kInPlay] = 1;
        w.armies[l][army::kX] = x;
        w.armies[l][army::kY] = 2;
        w.armies[l][army::kSoldiers] = 5;
        w.field(x, 2)[field::kOwner] = l;
    }
    w.currentLord = 1;
    w.armies[1][army::kMovesLeft] = 4;
    ChangeTurn(t.game, TurnEvent::HumanTurnStarts);
}

// A battle of lord 1 against a neutral band of 3 soldiers, as a site's defender starts it.
void StartNeutralBattle(TestGame& t) {
    t.game.world.armies[0][army::kSoldiers] = 3;
    t.port.Expect(Dialog::PictureMessage);  // "A battle!"
    StartBattle(t.game, 1, 0);
}

struct ActionCase {
    const char* name;
    bool inBattle;
    Action action;
    std::function<void(TestGame&)> script;  // the dialogs it will show
    std::function<bool(TestGame&)> done;    // what the action did
};

// Each kind of action, applied through the one entry point, does what its control does.
TEST(Apply, EachActionReachesItsRule) {
    auto lord = [](TestGame& t) { return t.game.world.currentLord; };
    const ActionCase cases[] = {
        {"step", false, action::Step{1, 0}, nullptr,
         [](TestGame& t) {
             return t.game.world.armies[1][army::kX] == 3 && t.game.world.armies[1][army::kMovesLeft] == 0;
         }},
        {"hire", false, action::Hire{}, nullptr,
         [](TestGame& t) { return t.port.modalScreens == std::vector<Screen>{Screen::HireTroops}; }},
        {"build", false, action::Build{}, nullptr,
         [](TestGame& t) { return t.port.modalScreens == std::vector<Screen>{Screen::Buildings}; }},
        {"options", false, action::Options{}, nullptr,
         [](TestGame& t) { return t.port.modalScreens == std::vector<Screen>{Screen::Options}; }},
        {"move help", false, action::MoveHelp{}, [](TestGame& t) { t.port.Expect(Dialog::Notice); },
         [](TestGame& t) { return t.port.dialogs.size() == 1; }},
        {"skip turn", false, action::SkipTurn{}, nullptr, [lord](TestGame& t) { return lord(t) == 2; }},
        {"portal", false, action::Portal{}, [](TestGame& t) { t.port.Expect(Dialog::TwoChoice, 1); },
         [lord](TestGame& t) { return lord(t) == 2; }},
        {"battle order", true, action::BattleOrder{1}, nullptr,
         [](TestGame& t) { return t.port.TimerRunning(TimerId::EnemyClock) && t.game.world.playerSide.command == 1; }},
        {"pause", true, action::PauseBattle{}, nullptr,
         [](TestGame& t) { return t.port.TimerRunning(TimerId::EnemyClock); }},
        {"edit orders", true, action::EditBattleOrders{}, nullptr,
         [](TestGame& t) { return t.port.modalScreens == std::vector<Screen>{Screen::CommandEditor}; }},
        {"duel", true, action::Duel{}, [](TestGame& t) { t.port.Expect(Dialog::Notice); },
         [](TestGame& t) { return t.port.dialogs.back().text.starts_with("The enemy is not lead by a lord."); }},
        // The retreat ends the battle that spent the moves: the turn goes on at once.
        {"retreat", true, action::Retreat{}, [](TestGame& t) { t.port.Expect(Dialog::PictureMessage); },
         [lord](TestGame& t) { return !t.game.battlePanelShowing && lord(t) == 2; }},
    };
    for (const ActionCase& c : cases) {
        TestGame t;
        PrepareTurnOfLord1(t);
        if (c.inBattle) {
            t.game.world.armies[1][army::kMovesLeft] = 0;
            t.game.world.armies[1][army::kX] = 3;  // off its castle, where it may retreat
            StartNeutralBattle(t);
        }
        t.port.dialogs.clear();
        if (c.script) c.script(t);
        Apply(t.game, c.action);
        EXPECT_TRUE(c.done(t)) << c.name;
        EXPECT_TRUE(t.port.ScriptDone()) << c.name;
    }
}

// What the rules keep: the lords, the armies, the fields, whose turn it is and where it stands.
struct Snapshot {
    explicit Snapshot(const Game& g)
        : lords(g.world.lords.records),
          armies(g.world.armies.records),
          lord(g.world.currentLord),
          phase(g.turn.phase) {}
    bool operator==(const Snapshot&) const = default;
    decltype(World::lords.records) lords;
    decltype(World::armies.records) armies;
    int lord;
    TurnPhase phase;
};

// An action the state of the game does not allow is refused and changes nothing; at most it says why.
TEST(Apply, ARefusedActionChangesNothing) {
    struct Refusal {
        const char* name;
        std::function<void(TestGame&)> arrange;
        Action action;
        int notices;
    };
    const Refusal cases[] = {
        {"step without moves", [](TestGame& t) { t.game.world.armies[1][army::kMovesLeft] = 0; }, action::Step{1, 0},
         0},
        {"step out of range", [](TestGame& t) { t.game.world.lords[1][lord::kCastleRange] = 0; }, action::Step{0, -1},
         1},
        {"step during a battle", [](TestGame& t) { StartNeutralBattle(t); }, action::Step{1, 0}, 1},
        {"hire during a battle", [](TestGame& t) { StartNeutralBattle(t); }, action::Hire{}, 1},
        {"skip in a computer's turn", [](TestGame& t) { t.game.world.currentLord = 2; }, action::SkipTurn{}, 0},
        {"portal answered no", [](TestGame& t) { t.port.Expect(Dialog::TwoChoice, 2); }, action::Portal{}, 0},
        {"order without a battle", [](TestGame&) {}, action::BattleOrder{2}, 0},
        {"retreat without a battle", [](TestGame&) {}, action::Retreat{}, 0},
    };
    for (const Refusal& c : cases) {
        TestGame t;
        PrepareTurnOfLord1(t);
        c.arrange(t);
        t.port.dialogs.clear();
        for (int i = 0; i < c.notices; ++i) t.port.Expect(Dialog::Notice);
        const Snapshot before(t.game);
        Apply(t.game, c.action);
        EXPECT_TRUE(Snapshot(t.game) == before) << c.name;
        EXPECT_TRUE(t.port.ScriptDone()) << c.name;
        EXPECT_FALSE(t.port.TimerRunning(TimerId::EndOfMoves)) << c.name;
    }
}

}  // namespace
}  // namespace varnholt
