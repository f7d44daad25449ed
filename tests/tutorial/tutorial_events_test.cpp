/*
 * Drives NotifyTutorial against a test game and compares the tutorial step before and after. The
 * first test walks a table of events, each with a starting step and the step expected afterwards,
 * in a game with a running tutorial and one human lord. The second leaves the running flag
 * untouched and expects both the step and the tutorial's restrictions to stay out of the way.
 */
#include "tutorial/tutorial_events.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// What the game tells the tutorial moves on exactly the steps that wait for it.
TEST(TutorialEvents, EachEventMovesOnTheStepsThatWaitForIt) {
    // A row whose from and to are equal asserts that the event is ignored at that step.
    struct Case {
        TutorialEvent event;
        // Matters in the BuildingTileChosen rows: from kTutorialBarracksStep, detail 1 leads to
        // kTutorialBuildingsBackStep, while detail 2 leaves the step where it was. The other rows
        // pass 0.
        int detail;
        int32_t from;
        int32_t to;
    };
    const Case cases[] = {
        {TutorialEvent::ScenarioChosen, 0, kTutorialSelectStep, kTutorialStartStep},
        {TutorialEvent::GameStarted, 0, kTutorialStartStep, kTutorialCampaignStep},
        {TutorialEvent::WoodCollected, 0, kTutorialWoodStep, kTutorialBuildStep},
        {TutorialEvent::IronCollected, 0, kTutorialIronStep, kTutorialDungeonStep},
        {TutorialEvent::BuildOpened, 0, kTutorialBuildStep, kTutorialBarracksStep},
        {TutorialEvent::BuildOpened, 0, kTutorialBuildAgainStep, kTutorialBarracksAgainStep},
        {TutorialEvent::BuildingTileChosen, 1, kTutorialBarracksStep, kTutorialBuildingsBackStep},
        {TutorialEvent::BuildingTileChosen, 2, kTutorialBarracksStep, kTutorialBarracksStep},
        {TutorialEvent::BuildingBuilt, 0, kTutorialBuildBarracksStep, kTutorialBarracksBuiltStep},
        {TutorialEvent::BuildingsLeft, 0, kTutorialBuildingsBackStep, kTutorialIronStep},
        {TutorialEvent::BuildingsLeft, 0, kTutorialBarracksBuiltStep, kTutorialHireStep},
        {TutorialEvent::HireOpened, 0, kTutorialHireStep, kTutorialSoldierStep},
        {TutorialEvent::HireLeft, 0, kTutorialHireBackStep, kTutorialTownStep},
        {TutorialEvent::DungeonEntered, 0, kTutorialDungeonStep, kTutorialDungeonHeroStep},
        {TutorialEvent::ItemKept, 0, kTutorialItemStep, kTutorialItemScreenAgainStep},
        {TutorialEvent::FightStarted, 0, kTutorialFirstRoomStep, kTutorialCombatScreenStep},
        {TutorialEvent::OpponentSlain, 0, kTutorialFightStep, kTutorialFightWonStep},
        {TutorialEvent::DungeonRunEnded, 0, kTutorialRunStep, kTutorialRunEndedStep},
        {TutorialEvent::CityEntered, 0, kTutorialTownStep, kTutorialConquerStep},
        {TutorialEvent::CityAttacked, 0, kTutorialConquerStep, kTutorialBattleScreenStep},
        {TutorialEvent::BattleEnded, 0, kTutorialBattleStep, kTutorialLastStep},
        // At any other step nothing moves.
        {TutorialEvent::WoodCollected, 0, kTutorialIronStep, kTutorialIronStep},
        {TutorialEvent::BuildOpened, 0, kTutorialHireStep, kTutorialHireStep},
        {TutorialEvent::CityAttacked, 0, kTutorialTownStep, kTutorialTownStep},
    };
    for (const Case& c : cases) {
        // A fresh game per row keeps one event's effects from reaching the next row.
        TestGame t;
        World& w = t.game.world;
        w.lords[1][lord::kInPlay] = 1;
        w.lords[1][lord::kController] = lord::kHuman;
        w.lords[1][lord::kGold] = 5000;
        // Lord 1, set up above as a human in play with gold, becomes both the current lord and the
        // hero lord before the event is sent.
        w.currentLord = w.heroLord = 1;
        t.game.tutorial.running = true;
        t.game.tutorial.step = c.from;
        NotifyTutorial(t.game, c.event, c.detail);
        // The event number and starting step identify the failing row, since the loop shares one
        // assertion and carries on after a failure.
        EXPECT_EQ(t.game.tutorial.step, c.to) << static_cast<int>(c.event) << " from " << c.from;
        EXPECT_TRUE(t.port.ScriptDone());
    }
}

// A tutorial that is not running hears nothing.
TEST(TutorialEvents, NothingMovesWhileTheTutorialIsOff) {
    TestGame t;
    // WoodCollected would move this step to kTutorialBuildStep in a running tutorial, as the table
    // above shows, so an unchanged step here comes from the tutorial being off.
    t.game.tutorial.step = kTutorialWoodStep;
    NotifyTutorial(t.game, TutorialEvent::WoodCollected);
    EXPECT_EQ(t.game.tutorial.step, kTutorialWoodStep);
    EXPECT_FALSE(TutorialRefuses(t.game, TutorialAction::DungeonMove));
    EXPECT_FALSE(TutorialHoldsBlows(t.game));
    EXPECT_FALSE(TutorialForcesMonster(t.game));
}

}  // namespace
}  // namespace varnholt
