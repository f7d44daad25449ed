#include "ai/computer_turn.h"

#include "ai/path_planning.h"
#include "ai/strategy.h"
#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "context/game.h"
#include "display/status_report.h"
#include "events/field_entry.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kEnemyNearDistance = 3;

// With an enemy army at the gates the lord stays home.
bool EnemyArmyNearCastle(const World& w, int l) {
    for (int k = 1; k <= kLordCount; ++k) {
        if (k == l || w.lords[k][lord::kInPlay] <= 0 || w.armies[k][army::kInPlay] <= 0) continue;
        if (StepDistance(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], w.armies[k][army::kX],
                         w.armies[k][army::kY]) < kEnemyNearDistance)
            return true;
    }
    return false;
}

void PortalHomeUnlessThere(Game& game, int l) {
    if (!OnOwnCastle(game.world, l)) OpenComputerPortal(game, l);
}

// Moves toward the destination. Returns without a move when the army went home by portal.
void Move(Game& game, int l, const Destination& destination) {
    World& w = game.world;
    PlanPath(game, destination);
    const std::optional<FieldPosition> step = ChooseStep(w);
    const Record& own = w.armies[l];
    const int32_t distance = StepDistance(own[army::kX], own[army::kY], destination.x, destination.y);
    if (!step && distance > 1) {
        // After a portal the army stands at home with its moves spent: it does not step on from there.
        PortalHomeUnlessThere(game, l);
        return;
    }
    if (distance == 1) {
        int x = own[army::kX], y = own[army::kY];
        if (x != destination.x) x += destination.x > x ? 1 : -1;
        else y += destination.y > y ? 1 : -1;
        EnterField(game, x, y);
    } else if (step) {
        EnterField(game, step->x, step->y);
    }
}

}  // namespace

void OpenComputerPortal(Game& game, int l) {
    World& w = game.world;
    SendArmyHome(w, l);
    w.armies[l][army::kMovesLeft] = 0;
    // The lord's arms show in the portal notice below; the status panel keeps the player's.
    for (int k = 1; k <= kLordCount; ++k) {
        Record& human = w.lords[k];
        if (human[lord::kInPlay] <= 0 || human[lord::kController] != lord::kHuman ||
            human[lord::kPortalNoticeShown] != 0)
            continue;
        human[lord::kPortalNoticeShown] = 1;
        ShowPictureMessage(game, FactionLogoName(l), kPortalTitle,
                           w.factionNames[static_cast<std::size_t>(l)] + kPortalText);
    }
}

void ComputerTurnStep(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return;
    w.lords[l][lord::kComputerStrategy] = 0;
    w.lords[l][lord::kBuildingGoal] = 0;

    const StrategyChoice choice = ChooseStrategy(game, l);
    StoreStrategy(w, l, choice);
    int32_t action = choice.strategy;
    // In the showdown every lord starts with a keep; walls come first there whatever the ladder says.
    if (ScenarioNumber(w) == 5 && !Built(w, l, 2)) action = strategy::kBuildWalls;
    ActOnStrategy(game, l, action, choice.target);

    ScoreFields(game);
    std::optional<Destination> destination = ChooseDestination(w);
    if (EnemyArmyNearCastle(w, l)) destination.reset();
    if (!destination) {
        PortalHomeUnlessThere(game, l);
    } else {
        SetStatusDestination(game, destination->x, destination->y, destination->score);
        Move(game, l, *destination);
    }
    RefreshStatusReport(game);
}

}  // namespace varnholt
