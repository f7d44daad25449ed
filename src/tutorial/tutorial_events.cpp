/*
 * Connects the game's general events and actions to the tutorial through a table of function
 * pointers. Events move the tutorial on when it waits at a matching step; the other hooks let it
 * refuse an action, hold back blows, choose the monster or save the hero. They judge by the
 * running flag and the current step, and the step comparisons rely on the step constants rising in
 * the order of the lessons.
 */
#include "tutorial/tutorial_events.h"

#include <cstdint>

#include "context/dialogs.h"
#include "context/game.h"
#include "dungeon/combat.h"
#include "tutorial/tutorial_script.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kProtectedHealth = 6;

bool Waits(const Game& game, int32_t step) { return game.tutorial.running && game.tutorial.step == step; }

// The steps an event moves on, when the tutorial waits at one of them.
void OnEvent(Game& game, TutorialEvent event, int detail) {
    switch (event) {
    case TutorialEvent::ScenarioChosen: TutorialHook(game, kTutorialSelectStep); break;
    case TutorialEvent::GameStarted: TutorialHook(game, kTutorialStartStep); break;
    case TutorialEvent::WoodCollected: TutorialHook(game, kTutorialWoodStep); break;
    case TutorialEvent::IronCollected: TutorialHook(game, kTutorialIronStep); break;
    case TutorialEvent::BuildOpened:
        // The same event serves two lessons. The later step is tried only when the first call
        // reports false, so one opening is not counted for both.
        if (!TutorialHook(game, kTutorialBuildStep)) TutorialHook(game, kTutorialBuildAgainStep);
        break;
    case TutorialEvent::BuildingTileChosen: TutorialBuildingTile(game, detail); break;
    case TutorialEvent::BuildingBuilt: TutorialHook(game, kTutorialBuildBarracksStep); break;
    case TutorialEvent::BuildingsLeft:
        if (!TutorialHook(game, kTutorialBuildingsBackStep)) TutorialHook(game, kTutorialBarracksBuiltStep);
        break;
    case TutorialEvent::HireOpened: TutorialHook(game, kTutorialHireStep); break;
    case TutorialEvent::SoldierHired: TutorialSoldierHired(game, detail); break;
    case TutorialEvent::HireLeft: TutorialHook(game, kTutorialHireBackStep); break;
    case TutorialEvent::DungeonEntered: TutorialHook(game, kTutorialDungeonStep); break;
    case TutorialEvent::ItemKept: TutorialHook(game, kTutorialItemStep); break;
    case TutorialEvent::FightStarted: TutorialHook(game, kTutorialFirstRoomStep); break;
    case TutorialEvent::OpponentSlain: TutorialHook(game, kTutorialFightStep); break;
    case TutorialEvent::DungeonRunEnded: TutorialHook(game, kTutorialRunStep); break;
    case TutorialEvent::CityEntered: TutorialHook(game, kTutorialTownStep); break;
    case TutorialEvent::CityAttacked: TutorialHook(game, kTutorialConquerStep); break;
    case TutorialEvent::BattleEnded: TutorialBattleEnded(game); break;
    }
}

bool Refuses(Game& game, TutorialAction action) {
    if (!game.tutorial.running) return false;
    const int32_t step = game.tutorial.step;
    const char* text = nullptr;
    switch (action) {
    case TutorialAction::DungeonMove:
        if (step < kTutorialFirstRoomStep) text = kTutorialNotPossible;
        break;
    case TutorialAction::DungeonLeave:
        // The retreat step itself still refuses, and leaving is first allowed at the step after
        // it. A dungeon move, by contrast, is already allowed at the first room step, because that
        // test uses a plain less-than.
        if (step <= kTutorialRetreatStep) text = kTutorialNotPossible;
        break;
    case TutorialAction::FightAction:
        if (step <= kTutorialRetreatStep) text = kTutorialFollow;
        break;
    case TutorialAction::BattleCommand:
        if (step < kTutorialOrdersStep) text = kTutorialCommandRefusal;
        break;
    case TutorialAction::SellFoundItem:
        if (step == kTutorialItemStep) text = kTutorialKeepRefusal;
        break;
    }
    // No text means that no rule above objects: the action goes ahead and no notice appears.
    if (!text) return false;
    ShowNotice(game, text);
    return true;
}

// Blows are held before the fight step and released at that step itself, where ProtectsHero takes
// over.
bool HoldsBlows(const Game& game) { return game.tutorial.running && game.tutorial.step < kTutorialFightStep; }

bool ForcesMonster(const Game& game) { return Waits(game, kTutorialFirstRoomStep); }

// The hero of the fight lesson is healed to 6 whenever it falls.
bool ProtectsHero(Game& game) {
    Record& h = game.world.hero(game.world.heroLord);
    if (!Waits(game, kTutorialFightStep) || h[hero::kHealth] > 0) return false;
    // The opponent's timer is stopped before the notice and started again after it with a full
    // interval, and only if the fight is still shown.
    game.port.StopTimer(TimerId::OpponentBlow);
    // The health is set, not added to: a hero at -2 comes back with 6, not 4.
    h[hero::kHealth] = kProtectedHealth;
    UpdateFightPictures(game);
    ShowNotice(game, kTutorialFightProtection);
    if (game.dungeon.fight.shown) game.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    return true;
}

}  // namespace

void InstallTutorialHooks(TutorialHooks& hooks) {
    hooks.event = &OnEvent;
    hooks.refuses = &Refuses;
    hooks.holdsBlows = &HoldsBlows;
    hooks.forcesMonster = &ForcesMonster;
    hooks.protectsHero = &ProtectsHero;
    hooks.keepsSpawn = &KeptTutorialSpawn;
}

}  // namespace varnholt
