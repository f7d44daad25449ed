/*
 * Places a simulated game at chosen tutorial steps and checks how the lesson reacts to clicks,
 * game events and refused actions. Most tests build a fresh TestGame, put it at a step with
 * RunningAt, fire one hook or a real game action such as ResolveFight or EnterSpawnField, then
 * read the step, the view and the world. RunningAt only writes fields, so a test that depends on
 * what a step does on entry calls EnterTutorialStep or reaches the step through a click. Expected
 * dialogs are announced on the port before the action that raises them, because they appear inside
 * that call.
 */
#include "tutorial/tutorial_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/ai_fixture.h"
#include "ai/computer_turn.h"
#include "dungeon/combat.h"
#include "dungeon/dungeon_fixture.h"
#include "dungeon/exploration.h"
#include "events/spawns.h"
#include "hero/item_found.h"
#include "program/options_menu.h"
#include "program/program_start.h"
#include "support/test_game.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_steps.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// A running tutorial waiting at `step`, lord 1 human and current.
void RunningAt(Game& game, int32_t step) {
    // The step number is assigned, not entered: the view stays as the fresh game left it, no
    // pointer timer starts and no spawn is placed here.
    World& w = game.world;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.armies[1][army::kInPlay] = 1;
    w.currentLord = w.heroLord = 1;
    game.tutorial.running = true;
    game.tutorial.step = step;
}

// Writes to lord 1, the same lord RunningAt makes human and current, so a top-up can be compared
// with exact numbers.
void SetResources(World& w, int32_t gold, int32_t honor, int32_t wood, int32_t iron) {
    w.lords[1][lord::kGold] = gold;
    w.lords[1][lord::kHonor] = honor;
    w.lords[1][lord::kWood] = wood;
    w.lords[1][lord::kIron] = iron;
}

// Reads rows through the named step constants, so a row inserted or removed without moving the
// constants shows up as a wrong screen or heading.
TEST(TutorialSteps, TableRowsSitOnTheirSteps) {
    EXPECT_EQ(TutorialStepAt(kTutorialSelectStep).screen, TutorialScreen::SelectMap);
    EXPECT_EQ(std::string(TutorialStepAt(kTutorialStartStep).heading), "Tutorial #2:");
    EXPECT_EQ(TutorialStepAt(kTutorialItemStep).screen, TutorialScreen::ItemFound);
    EXPECT_EQ(TutorialStepAt(kTutorialFightStep).screen, TutorialScreen::None);
    EXPECT_EQ(std::string(TutorialStepAt(kTutorialRunEndedStep).heading), "Tutorial: #40");
    EXPECT_EQ(TutorialStepAt(kTutorialConquerStep).screen, TutorialScreen::City);
    EXPECT_EQ(TutorialStepAt(kTutorialOrdersStep).panel, TutorialPanel::BattleOrders);
    EXPECT_EQ(std::string(TutorialStepAt(kTutorialLastStep).heading), "Tutorial: The End");
    // One step past either end of the table still yields a row, with screen None, so callers can
    // look up a neighbour without checking the range first.
    EXPECT_EQ(TutorialStepAt(kTutorialLastStep + 1).screen, TutorialScreen::None);
    EXPECT_EQ(TutorialStepAt(kTutorialWelcomeStep - 1).screen, TutorialScreen::None);
    // Every numbered heading names its own step, or the step before it once the fight is won.
    for (int32_t step = kTutorialSelectStep; step <= kTutorialLastStep; ++step) {
        const TutorialStep& row = TutorialStepAt(step);
        const std::string pointer = row.pointer;
        // Every pointer names its target.
        if (!pointer.empty()) {
            EXPECT_NE(std::string(row.target), "") << step;
        }
        const std::string heading = row.heading;
        // Rows without a heading and the two specially worded headings carry no number in the
        // common form and are left out of the number check.
        if (heading.empty() || heading == "Tutorial #2:" || heading == "Tutorial: The End") continue;
        // From the fight-won step on, the number shown lags one behind the constant: a row at step
        // 41 there reads "#40". Headings and step values are therefore not interchangeable in the
        // later part of the lesson.
        const int shown = step >= kTutorialFightWonStep ? step - 1 : step;
        EXPECT_EQ(heading, "Tutorial: #" + std::to_string(shown)) << step;
    }
}

// The resource top-up on entering the build barracks step raises each short value to exactly what the
// barracks need.
TEST(TutorialScript, ResourceTopUpOnTheBuildBarracksStep) {
    // The first four values are the stock before the step, the next four the stock after it;
    // message tells whether the player is told about the top-up.
    struct Case {
        int32_t gold, honor, wood, iron;
        int32_t wantGold, wantHonor, wantWood, wantIron;
        bool message;
    };
    // The targets are 1000 gold, 1 honor, 2 wood and 2 iron. In the first case 1200 gold and 3
    // wood stay as they are, while honor goes from 0 to 1 and iron from 1 to 2. The last case
    // holds exactly the targets and must change nothing and say nothing.
    for (const Case& c : {Case{1200, 0, 3, 1, 1200, 1, 3, 2, true}, Case{500, 2, 0, 5, 1000, 2, 2, 5, true},
                          Case{1000, 1, 2, 2, 1000, 1, 2, 2, false}}) {
        TestGame t;
        RunningAt(t.game, kTutorialBarracksAgainStep);
        SetResources(t.game.world, c.gold, c.honor, c.wood, c.iron);
        if (c.message) t.port.Expect(Dialog::Notice);
        // Building 1 is the barracks; choosing its tile enters the build step, and the top-up
        // happens as part of that.
        TutorialBuildingTile(t.game, 1);
        const Record& l = t.game.world.lords[1];
        EXPECT_EQ(t.game.tutorial.step, kTutorialBuildBarracksStep);
        EXPECT_EQ(l[lord::kGold], c.wantGold);
        EXPECT_EQ(l[lord::kHonor], c.wantHonor);
        EXPECT_EQ(l[lord::kWood], c.wantWood);
        EXPECT_EQ(l[lord::kIron], c.wantIron);
        // Comparing the whole list also proves that two short resources, as in the first two
        // cases, lead to a single notice and not one for each.
        EXPECT_EQ(t.port.DialogTexts(),
                  c.message ? std::vector<std::string>{kTutorialTopUp} : std::vector<std::string>{});
        EXPECT_EQ(t.game.tutorial.view.screen, TutorialScreen::Buildings);
        EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: #43");
    }
}

TEST(TutorialScript, OnlyTheBarracksTileMovesTheBuildingsSteps) {
    TestGame t;
    RunningAt(t.game, kTutorialBarracksStep);
    // Building 2 is a valid choice in the game but not the one the lesson asks for, so the step
    // has to stay put.
    TutorialBuildingTile(t.game, 2);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBarracksStep);
    TutorialBuildingTile(t.game, 1);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBuildingsBackStep);
}

TEST(TutorialScript, GoldTopUpOnTheHireStep) {
    // Unlike the barracks top-up, this one adds a fixed 1000 when gold is below 1000: 900 becomes
    // 1900, not 1000. The value 1000 itself already counts as enough and stays.
    for (const auto& [gold, want] : {std::pair{900, 1900}, std::pair{1000, 1000}, std::pair{2500, 2500}}) {
        TestGame t;
        RunningAt(t.game, kTutorialBarracksBuiltStep);
        SetResources(t.game.world, gold, 1, 0, 0);
        // No dialog is announced because this top-up is made without a notice; the hook reports
        // true when it has handled the step.
        EXPECT_TRUE(TutorialHook(t.game, kTutorialBarracksBuiltStep));
        EXPECT_EQ(t.game.world.lords[1][lord::kGold], want) << gold;
        EXPECT_EQ(t.game.tutorial.view.screen, TutorialScreen::Campaign);
    }
}

TEST(TutorialScript, SoldierLessonAsksUntilTheArmyHoldsSix) {
    struct Case {
        int32_t soldiers;
        int32_t step;
        bool message;
    };
    // Six is the first count that passes: 5 repeats the request and keeps the step, while 6 and 9
    // both move on silently, so extra soldiers do no harm.
    for (const Case& c : {Case{5, kTutorialSoldierStep, true}, Case{6, kTutorialHireBackStep, false},
                          Case{9, kTutorialHireBackStep, false}}) {
        TestGame t;
        RunningAt(t.game, kTutorialSoldierStep);
        // The count is set before the hook runs because the decision rests on the soldiers the
        // army holds by then, not on how often hiring was reported.
        t.game.world.armies[1][army::kSoldiers] = c.soldiers;
        if (c.message) t.port.Expect(Dialog::Notice);
        TutorialSoldierHired(t.game, 1);
        EXPECT_EQ(t.game.tutorial.step, c.step) << c.soldiers;
        EXPECT_EQ(t.port.DialogTexts(),
                  c.message ? std::vector<std::string>{kTutorialSoldierAgain} : std::vector<std::string>{});
    }
    // Outside its step nothing is said.
    TestGame t;
    // The army has not been given six soldiers here either, so silence must come from the step and
    // not from the count.
    RunningAt(t.game, kTutorialHireStep);
    TutorialSoldierHired(t.game, 1);
    EXPECT_TRUE(t.port.dialogs.empty());
}

TEST(TutorialScript, DungeonPointerRule) {
    struct Case {
        int column, row;
        int left, top;
        bool right;
    };
    // Columns are 80 apart and rows 75: left is 102 + 80 * (column - 1) and top is 41 + 75 * (row
    // - 1), so (3, 2) gives 262 and 116. In column 7 the plain rule would give 582; the mirrored
    // picture is used there and placed 160 further left, at 422.
    for (const Case& c : {Case{1, 1, 102, 41, false}, Case{3, 2, 262, 116, false}, Case{6, 5, 502, 341, false},
                          Case{7, 3, 422, 191, true}}) {
        const TutorialGridPointer at = DungeonGridPointer(c.column, c.row);
        EXPECT_EQ(at.left, c.left) << c.column;
        EXPECT_EQ(at.top, c.top) << c.column;
        EXPECT_EQ(at.rightPicture, c.right) << c.column;
    }
}

// The dungeon hero step points at the hero, the first room step at the first room south, north, east
// or west of it; the panel stands away from the hero.
TEST(TutorialScript, DungeonStepsPointAtTheGrid) {
    TestGame t;
    World& w = t.game.world;
    // The dungeon fixture comes first; the hero's position and the extra rooms below are then
    // written over what it laid out.
    testing::DungeonWorld(w);
    RunningAt(t.game, kTutorialDungeonStep);
    w.hero(1)[hero::kColumn] = 7;
    w.hero(1)[hero::kRow] = 3;
    w.room(7, 3)[room::kExists] = 1;
    EnterTutorialStep(t.game, kTutorialDungeonHeroStep);
    // A reference to the live view, so the checks after the second EnterTutorialStep see the new
    // values without fetching it again.
    const TutorialView& view = t.game.tutorial.view;
    EXPECT_EQ(view.pointer, kTutorialViewRight);
    EXPECT_EQ(view.pointerTarget, kTutorialDungeonGrid);
    EXPECT_EQ(view.pointerLeft, 422);
    EXPECT_EQ(view.pointerTop, 191);
    // With the hero in column 7 the panel goes to the left side at 24; with the hero in column 3,
    // further down, it moves right to 352.
    EXPECT_EQ(view.panelLeft, 24);
    EXPECT_EQ(view.panelTop, 128);

    // From (3, 3): no room south, one north and one east; north comes first.
    w.room(3, 2)[room::kExists] = 1;
    w.hero(1)[hero::kColumn] = 3;
    w.hero(1)[hero::kRow] = 3;
    EnterTutorialStep(t.game, kTutorialFirstRoomStep);
    EXPECT_EQ(view.pointer, kTutorialClickLeft);
    EXPECT_EQ(view.pointerLeft, 262);
    EXPECT_EQ(view.pointerTop, 116);
    EXPECT_EQ(view.panelLeft, 352);
    EXPECT_EQ(view.panelTop, 120);
    EXPECT_EQ(view.panel, TutorialPanel::Do);
}

TEST(TutorialScript, ProtectedFightHealsEveryTime) {
    TestGame t;
    World& w = t.game.world;
    testing::DungeonWorld(w);
    RunningAt(t.game, kTutorialFightStep);
    // No room is entered in this test, so the fight is opened by hand, with an opponent that still
    // has health and therefore keeps the fight undecided.
    t.game.dungeon.fight.shown = true;
    w.opponent()[opponent::kHealth] = 10;
    for (int round = 1; round <= 2; ++round) {
        // Health is tried at exactly 0 and below it. Both end at 6, which shows that health is set
        // to a fixed value and not raised by a fixed amount.
        w.hero(1)[hero::kHealth] = round == 1 ? 0 : -4;
        t.port.Expect(Dialog::Notice);
        ResolveFight(t.game);
        EXPECT_EQ(w.hero(1)[hero::kHealth], 6) << round;
        // The opponent's next blow is already scheduled, so the rescue continues the fight instead
        // of ending it.
        EXPECT_TRUE(t.port.TimerRunning(TimerId::OpponentBlow));
    }
    EXPECT_EQ(t.port.dialogs.size(), 2u);
    EXPECT_EQ(t.port.dialogs.back().text, kTutorialFightProtection);
    // A hero at 0 health would otherwise count as beaten; the dungeon staying open and the step
    // staying put show that the lesson has overruled the defeat.
    EXPECT_FALSE(w.dungeonClosed);
    EXPECT_EQ(t.game.tutorial.step, kTutorialFightStep);
}

TEST(TutorialScript, OpponentBlowsWaitForTheFightLesson) {
    // Blows are held back while the player still reads the explanations, up to and including the
    // win-fight step, and released once the fight step itself is reached.
    for (const auto& [step, held] : {std::pair{kTutorialThrustStep, true}, std::pair{kTutorialWinFightStep, true},
                                     std::pair{kTutorialFightStep, false}}) {
        TestGame t;
        RunningAt(t.game, step);
        EXPECT_EQ(TutorialHoldsBlows(t.game), held) << step;
    }
    // Without a running tutorial nothing may be held back, or ordinary fights would stall.
    TestGame off;
    EXPECT_FALSE(TutorialHoldsBlows(off.game));
}

// The end of the run shows one of three texts on the campaign and adds 2 honor.
TEST(TutorialScript, EndOfRunHonor) {
    struct Case {
        int32_t honor, health;
        const char* text;
    };
    // Honor is looked at first: with 4 honor and 0 health the text is still the earned one. Only
    // at 0 honor does health decide, where 0 and -3 mean the hero died and 5 means the player
    // left. The choice must use the honor held before the bonus, since afterwards no case would be
    // at 0.
    for (const Case& c :
         {Case{1, 5, kTutorialHonorEarned}, Case{4, 0, kTutorialHonorEarned}, Case{0, 0, kTutorialHonorDied},
          Case{0, -3, kTutorialHonorDied}, Case{0, 5, kTutorialHonorLeft}}) {
        TestGame t;
        World& w = t.game.world;
        testing::DungeonWorld(w);
        RunningAt(t.game, kTutorialRunStep);
        w.lords[1][lord::kHonor] = c.honor;
        w.hero(1)[hero::kHealth] = c.health;
        // Goes through the game's own closing of the dungeon, so the test also covers the call
        // from there into the tutorial.
        CloseDungeonScreen(t.game);
        EXPECT_EQ(t.game.tutorial.step, kTutorialRunEndedStep);
        EXPECT_EQ(t.game.tutorial.view.screen, TutorialScreen::Campaign);
        EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: #40");
        EXPECT_EQ(t.game.tutorial.view.text, c.text);
        EXPECT_EQ(w.lords[1][lord::kHonor], c.honor + 2);
    }
}

TEST(TutorialScript, PotionIsGivenOnThePotionStepsOfTheFightLesson) {
    // The potion has to arrive whichever of these steps is left, because a player may win the
    // fight while the explanations are still up.
    for (int32_t from : {kTutorialRetreatStep, kTutorialPotionStep, kTutorialFightStep}) {
        TestGame t;
        World& w = t.game.world;
        testing::DungeonWorld(w);
        RunningAt(t.game, from);
        // Starts as ready so that the 0 checked below can only come from the tutorial clearing it.
        w.hero(1)[hero::kHeroicReady] = 1;
        w.opponent()[opponent::kHealth] = 0;
        // The fight step is left through its game event, the two explanation steps by a click on
        // Continue.
        if (from == kTutorialFightStep) TutorialHook(t.game, from);
        else TutorialContinue(t.game);
        // The potion goes to the slot at offset 2; the item kept in the earlier item lesson sits
        // at offset 1, so the two do not overwrite each other.
        const Record& slot = w.backpacks[1][backpack::kFirstSlotRecord + 2];
        EXPECT_EQ(slot[backpack::kOccupied], 1) << from;
        EXPECT_EQ(slot[backpack::kItem], kTutorialPotion) << from;
        EXPECT_EQ(w.hero(1)[hero::kHeroicReady], 0) << from;
    }
}

TEST(TutorialScript, ContinueClicks) {
    struct Case {
        int32_t from;
        int32_t step;
        TutorialScreen screen;
    };
    // Clicks do not simply add one to the step: the welcome and campaign steps both lead to the
    // actions step. Where the expected screen is None the panel disappears and the player has to
    // act in the game.
    for (const Case& c : {Case{kTutorialWelcomeStep, kTutorialActionsStep, TutorialScreen::Campaign},
                          Case{kTutorialCampaignStep, kTutorialActionsStep, TutorialScreen::Campaign},
                          // a do panel waits for its action
                          Case{kTutorialWoodStep, kTutorialWoodStep, TutorialScreen::Campaign},
                          Case{kTutorialBackpackStep, kTutorialItemKindsStep, TutorialScreen::Dungeon},
                          Case{kTutorialWinFightStep, kTutorialFightStep, TutorialScreen::None},
                          Case{kTutorialFightWonStep, kTutorialRunStep, TutorialScreen::None},
                          Case{kTutorialHeroBonusStep, kTutorialOrdersStep, TutorialScreen::Campaign},
                          Case{kTutorialBattleStep, kTutorialBattleStep, TutorialScreen::None}}) {
        TestGame t;
        RunningAt(t.game, c.from);
        // This row needs the step really entered: the click is ignored because of the do panel on
        // show, and RunningAt alone leaves the view without one.
        if (c.from == kTutorialWoodStep) EnterTutorialStep(t.game, kTutorialWoodStep);
        TutorialContinue(t.game);
        EXPECT_EQ(t.game.tutorial.step, c.step) << c.from;
        EXPECT_EQ(t.game.tutorial.view.screen, c.screen) << c.from;
        EXPECT_TRUE(t.game.tutorial.running);
    }
    TestGame t;
    // The end is reached the way a player does, by finishing the battle; only the following click
    // stops the tutorial, clears the view and halts the pointer timer.
    RunningAt(t.game, kTutorialBattleStep);
    TutorialBattleEnded(t.game);
    EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: The End");
    TutorialContinue(t.game);
    EXPECT_FALSE(t.game.tutorial.running);
    EXPECT_EQ(t.game.tutorial.view.screen, TutorialScreen::None);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::TutorialPointer));
}

// The conquest battle may end while its explanations are still up; the tutorial then goes straight to
// its end instead of waiting at a step no battle will ever finish. Other steps ignore a battle's end.
TEST(TutorialScript, BattleEndLeadsToTheEndFromEveryBattleStep) {
    for (int32_t from : {kTutorialBattleScreenStep, kTutorialEnemyLogoStep, kTutorialOrdersStep, kTutorialBattleStep}) {
        TestGame t;
        RunningAt(t.game, from);
        TutorialBattleEnded(t.game);
        EXPECT_EQ(t.game.tutorial.step, kTutorialLastStep) << from;
        EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: The End") << from;
    }
    // The conquer step is not yet one of the battle steps, and the last step shows that a further
    // battle's end does not disturb the closing panel.
    for (int32_t from : {kTutorialWoodStep, kTutorialConquerStep, kTutorialLastStep}) {
        TestGame t;
        RunningAt(t.game, from);
        TutorialBattleEnded(t.game);
        EXPECT_EQ(t.game.tutorial.step, from);
    }
}

TEST(TutorialScript, HideAndShowKeepTheStep) {
    TestGame t;
    RunningAt(t.game, kTutorialBuildStep);
    // Entering the step fills the view, which gives the heading check at the end something that
    // hiding could have lost.
    EnterTutorialStep(t.game, kTutorialBuildStep);
    HideTutorialPanel(t.game);
    EXPECT_TRUE(t.game.tutorial.view.panelHidden);
    ShowTutorialPanel(t.game);
    EXPECT_FALSE(t.game.tutorial.view.panelHidden);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBuildStep);
    EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: #11");
}

TEST(TutorialScript, PointerBlinksWhileRunningAndStopsAfter) {
    TestGame t;
    RunningAt(t.game, kTutorialBuildStep);
    // Entry switches the pointer on and starts its timer; each tick then flips pointerOn.
    EnterTutorialStep(t.game, kTutorialBuildStep);
    EXPECT_TRUE(t.port.TimerRunning(TimerId::TutorialPointer));
    EXPECT_TRUE(t.game.tutorial.view.pointerOn);
    OnTutorialPointerTick(t.game);
    EXPECT_FALSE(t.game.tutorial.view.pointerOn);
    OnTutorialPointerTick(t.game);
    EXPECT_TRUE(t.game.tutorial.view.pointerOn);
    // The flag is dropped directly, without the regular exit that stops the timer, so the tick
    // itself has to notice and stop it.
    t.game.tutorial.running = false;
    OnTutorialPointerTick(t.game);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::TutorialPointer));
}

TEST(TutorialScript, Refusals) {
    struct Case {
        TutorialAction action;
        int32_t step;
        const char* text;  // nullptr: allowed
    };
    // Rows come in pairs: the same action at a step that refuses it and at one that allows it. The
    // notice depends on the action and step, so a dungeon move gets a different text from a battle
    // command or a sale.
    for (const Case& c : {Case{TutorialAction::DungeonMove, kTutorialFirstItemStep, kTutorialNotPossible},
                          Case{TutorialAction::DungeonMove, kTutorialFirstRoomStep, nullptr},
                          Case{TutorialAction::DungeonLeave, kTutorialRetreatStep, kTutorialNotPossible},
                          Case{TutorialAction::DungeonLeave, kTutorialPotionStep, nullptr},
                          Case{TutorialAction::FightAction, kTutorialCombatScreenStep, kTutorialFollow},
                          Case{TutorialAction::FightAction, kTutorialPotionStep, nullptr},
                          Case{TutorialAction::BattleCommand, kTutorialHeroBonusStep, kTutorialCommandRefusal},
                          Case{TutorialAction::BattleCommand, kTutorialOrdersStep, nullptr},
                          Case{TutorialAction::SellFoundItem, kTutorialItemStep, kTutorialKeepRefusal},
                          Case{TutorialAction::SellFoundItem, kTutorialItemScreenAgainStep, nullptr}}) {
        TestGame t;
        RunningAt(t.game, c.step);
        if (c.text) t.port.Expect(Dialog::Notice);
        // The text doubles as the expected result: a null text means the action is allowed and no
        // dialog may appear.
        EXPECT_EQ(TutorialRefuses(t.game, c.action), c.text != nullptr) << c.step;
        EXPECT_EQ(t.port.DialogTexts(), c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
    // Outside the tutorial even an action that some steps refuse must go through without a word.
    TestGame off;
    EXPECT_FALSE(TutorialRefuses(off.game, TutorialAction::DungeonMove));
}

// Checks the same refusals through the real game actions, which must ask the tutorial before they
// change anything.
TEST(TutorialScript, FightButtonsAndLeaveAreRefusedInTheDungeon) {
    TestGame t;
    World& w = t.game.world;
    testing::DungeonWorld(w);
    RunningAt(t.game, kTutorialRetreatStep);
    t.game.dungeon.fight.shown = true;
    // Buttons are enabled so that the thrust is held up by the lesson's step and not by the
    // fight's own state.
    t.game.dungeon.fight.buttonsEnabled = true;
    w.opponent()[opponent::kHealth] = 10;
    t.port.Expect(Dialog::Notice);
    HeroAction(t.game, Attack::Thrust);
    EXPECT_EQ(w.opponent()[opponent::kHealth], 10);
    // The unchanged opponent and the idle timer together show that a refused thrust costs no turn:
    // there is no blow in return.
    EXPECT_FALSE(t.port.TimerRunning(TimerId::OpponentBlow));
    t.game.dungeon.fight.shown = false;
    t.port.Expect(Dialog::Notice);
    Leave(t.game);
    EXPECT_EQ(w.dungeonActive, 1);
    // The retreat step was chosen for the fight and leave checks; the refused move needs a step at
    // which the hero must stay where it is.
    t.game.tutorial.step = kTutorialFirstItemStep;
    t.port.Expect(Dialog::Notice);
    MoveHeroToward(t.game, 1);  // east
    EXPECT_EQ(w.hero(1)[hero::kColumn], 3);
    // Three notices were announced, one for each refused action, and none of them may be left
    // over.
    EXPECT_TRUE(t.port.ScriptDone());
}

// The scripted spawns clear whatever stands on their field and last 10000 turns.
TEST(TutorialScript, WoodIsPlacedOnTheWoodStep) {
    TestGame t;
    World& w = t.game.world;
    RunningAt(t.game, kTutorialCastleDuelStep);
    w.spawns[1] = Record{};
    // Another spawn is put on (3, 9), the very field the wood needs, in a different record, so the
    // test can tell clearing the field from overwriting record 1.
    w.spawns[3][spawn::kActive] = 1;
    w.spawns[3][spawn::kKind] = 3;
    w.spawns[3][spawn::kX] = 3;
    w.spawns[3][spawn::kY] = 9;
    // The click leaves the castle duel step, and entering the wood step places the spawn.
    TutorialContinue(t.game);
    EXPECT_EQ(t.game.tutorial.step, kTutorialWoodStep);
    EXPECT_EQ(w.spawns[3][spawn::kActive], 0);
    const Record& wood = w.spawns[1];
    EXPECT_EQ(wood[spawn::kActive], 1);
    EXPECT_EQ(wood[spawn::kKind], 1);
    EXPECT_EQ(wood[spawn::kX], 3);
    EXPECT_EQ(wood[spawn::kY], 9);
    EXPECT_EQ(wood[spawn::kTurnsLeft], 10000);
}

// Any wood advances the wood step, also one placed at random elsewhere; the iron has a step of its own.
TEST(TutorialScript, RandomWoodAlsoAdvancesTheWoodStep) {
    TestGame t;
    World& w = t.game.world;
    RunningAt(t.game, kTutorialCastleDuelStep);
    TutorialContinue(t.game);
    // This wood sits in record 4 on (7, 2), away from the lesson's own in record 1, and lord 1's
    // army is moved onto it.
    w.spawns[4][spawn::kActive] = 1;
    w.spawns[4][spawn::kKind] = 1;
    w.spawns[4][spawn::kX] = 7;
    w.spawns[4][spawn::kY] = 2;
    w.armies[1][army::kX] = 7;
    w.armies[1][army::kY] = 2;
    t.port.Expect(Dialog::PictureMessage);
    EnterSpawnField(t.game);
    EXPECT_EQ(t.game.tutorial.step, kTutorialBuildStep);
    EXPECT_EQ(w.spawns[4][spawn::kActive], 0);
    EXPECT_EQ(w.spawns[1][spawn::kActive], 1);  // the tutorial's own wood is still there
    EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: #11");
}

// Only the player's own pickups move the resource steps on: a computer lord collects its wood or iron
// and the tutorial keeps waiting for the player's.
TEST(TutorialScript, OnlyThePlayersPickupMovesTheResourceSteps) {
    struct Case {
        int32_t step;
        int32_t kind;
        int32_t collector;
        int32_t next;
    };
    const Case cases[] = {
        {kTutorialWoodStep, 1, lord::kHuman, kTutorialBuildStep},
        {kTutorialWoodStep, 1, lord::kComputer, kTutorialWoodStep},
        {kTutorialIronStep, 2, lord::kHuman, kTutorialDungeonStep},
        {kTutorialIronStep, 2, lord::kComputer, kTutorialIronStep},
    };
    for (const Case& c : cases) {
        TestGame t;
        World& w = t.game.world;
        RunningAt(t.game, c.step);
        // Lord 3 collects in all four rows, and only its controller changes. That shows the rule
        // asks whether the current lord is human, not whether it is lord 1.
        w.lords[3][lord::kInPlay] = 1;
        w.lords[3][lord::kController] = c.collector;
        w.currentLord = 3;
        w.spawns[4][spawn::kActive] = 1;
        w.spawns[4][spawn::kKind] = c.kind;
        // Spawn and army share the field (7, 2), which is what lets EnterSpawnField find something
        // to collect.
        w.spawns[4][spawn::kX] = w.armies[3][army::kX] = 7;
        w.spawns[4][spawn::kY] = w.armies[3][army::kY] = 2;
        if (c.collector == lord::kHuman) t.port.Expect(Dialog::PictureMessage);
        EnterSpawnField(t.game);
        // The spawn is used up in the computer's rows too, so the step stays although a pickup
        // really took place.
        EXPECT_EQ(w.spawns[4][spawn::kActive], 0) << c.step << " " << c.collector;
        EXPECT_EQ(t.game.tutorial.step, c.next) << c.step << " " << c.collector;
    }
}

// The spawns the tutorial places are the player's while it runs: a computer lord next to the dungeon
// entrance neither heads for it nor crosses it, and one that stands on it takes nothing. Once the
// tutorial is off the entrance is anyone's.
TEST(TutorialScript, ComputerLordsKeepAwayFromTheTutorialsSpawns) {
    for (const bool running : {true, false}) {
        testing::AiGame g;
        testing::BuildAll(g.w, 2);
        g.w.lords[2][lord::kCastleRange] = 99;
        g.w.lords[1][lord::kController] = lord::kHuman;
        g.game.tutorial.running = true;
        // The tutorial must be running at this point, because entering the step is what places the
        // entrance; the flag gets the tested value only afterwards.
        EnterTutorialStep(g.game, kTutorialDungeonStep);
        // Stops at once if the entrance is not record 2 on (5, 6), since the checks below would
        // otherwise pass or fail for the wrong reason.
        ASSERT_EQ(SpawnAt(g.w, 5, 6), 2);
        g.game.tutorial.running = running;
        // Field (6, 6) is right beside the entrance, so a single turn step is enough to enter it.
        testing::PlaceArmy(g.w, 2, 6, 6);
        ComputerTurnStep(g.game);
        const bool entered = g.w.armies[2][army::kX] == 5 && g.w.armies[2][army::kY] == 6;
        // The run with the tutorial off proves that the computer does want this entrance, so
        // staying away in the other run is the tutorial's doing.
        EXPECT_EQ(entered, !running);
        EXPECT_EQ(g.w.spawns[2][spawn::kActive], running ? 1 : 0);
    }
    testing::AiGame g;
    g.w.lords[1][lord::kController] = lord::kHuman;
    g.game.tutorial.running = true;
    EnterTutorialStep(g.game, kTutorialDungeonStep);
    // Here the army is put straight onto the entrance, which tests the collecting itself and not
    // the choice of a route.
    testing::PlaceArmy(g.w, 2, 5, 6);
    // Remembered beforehand so that any reward or cost of entering would show as a difference.
    const int32_t honor = g.w.lords[2][lord::kHonor];
    EnterSpawnField(g.game);
    EXPECT_EQ(g.w.spawns[2][spawn::kActive], 1);
    EXPECT_EQ(g.w.lords[2][lord::kHonor], honor);
}

TEST(TutorialScript, ExitToMainMenuEndsItAndTheNextStartBeginsAtTheFirstStep) {
    TestGame t;
    RunningAt(t.game, kTutorialThrustStep);
    EnterTutorialStep(t.game, kTutorialThrustStep);
    // The exit asks a question first; it is answered with 1, and the exit goes ahead.
    t.port.Expect(Dialog::Question, 1);
    OptionsExitToMainMenu(t.game);
    EXPECT_FALSE(t.game.tutorial.running);
    EXPECT_EQ(t.game.tutorial.view.screen, TutorialScreen::None);
    EXPECT_FALSE(t.port.TimerRunning(TimerId::TutorialPointer));

    int32_t stepOnSelection = -1;
    TutorialScreen screenOnSelection = TutorialScreen::None;
    // The choice of map is modal, so its step and screen can only be seen from inside this
    // callback. screenOnSelection starts as None, so the test also fails if the choice never
    // opens.
    t.port.onModal[Screen::ScenarioChoice] = [&] {
        stepOnSelection = t.game.tutorial.step;
        screenOnSelection = t.game.tutorial.view.screen;
    };
    MainMenuStartTutorial(t.game);
    EXPECT_TRUE(t.game.tutorial.running);
    EXPECT_EQ(stepOnSelection, kTutorialSelectStep);
    EXPECT_EQ(screenOnSelection, TutorialScreen::SelectMap);
}

// The item offer's click gives item 1; keeping it moves on past the keep step.
TEST(TutorialScript, ItemIsGivenAndKept) {
    TestGame t;
    World& w = t.game.world;
    testing::DungeonWorld(w);
    // Item 1 has to exist in the world before the offer can hand it out.
    testing::AddItem(w, 1, 1);
    RunningAt(t.game, kTutorialItemOfferStep);
    TutorialScreen shownWhileOpen = TutorialScreen::None;
    // The item is kept while its window is open, so the whole exchange happens inside
    // TutorialContinue and the step has already moved on when that call returns.
    t.port.onModal[Screen::ItemTreasure] = [&] {
        shownWhileOpen = t.game.tutorial.view.screen;
        KeepFoundItem(t.game);
    };
    TutorialContinue(t.game);
    EXPECT_EQ(shownWhileOpen, TutorialScreen::ItemFound);
    EXPECT_EQ(t.game.tutorial.step, kTutorialItemScreenAgainStep);
    EXPECT_EQ(t.game.tutorial.view.panel, TutorialPanel::ItemScreen);
    EXPECT_EQ(t.game.tutorial.view.text, kTutorialItemScreenAgain);
    EXPECT_EQ(w.backpacks[1][backpack::kFirstSlotRecord + 1][backpack::kItem], 1);
}

// The first new room of the lesson holds monster 1 and its fight moves the tutorial on.
TEST(TutorialScript, FirstRoomHoldsTheLessonFight) {
    TestGame t;
    World& w = t.game.world;
    testing::DungeonWorld(w);
    testing::AddMonster(w, 1, 1);
    RunningAt(t.game, kTutorialFirstRoomStep);
    t.game.general.sound = false;
    t.port.Expect(Dialog::PictureMessage);  // the room
    t.port.Expect(Dialog::PictureMessage);  // "You are attacked!"
    // Direction 1 is east, from (3, 3) to (4, 3). Entering the new room raises both announced
    // messages in order, and the fight that opens moves the step on without a click.
    MoveHeroToward(t.game, 1);
    EXPECT_EQ(w.room(4, 3)[room::kMonster], 1);
    EXPECT_TRUE(t.game.dungeon.fight.shown);
    EXPECT_EQ(t.game.tutorial.step, kTutorialCombatScreenStep);
    EXPECT_EQ(t.game.tutorial.view.heading, "Tutorial: #29");
}

}  // namespace
}  // namespace varnholt
