// The tutorial on the real screens: its first steps from the main menu through the new game screens
// to the campaign, where the look panel is clicked through to the first do panel; the dungeon's
// panels and pointer standing by the hero; the buildings screen's do panel; every step's pointer and
// panel on scenario 1 leaving in view what they explain; the pointer's see-through ground; "Exit" on
// every panel; the example item; the dungeon screen laid out as the steps describe it.

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "battle/battle_start.h"
#include "context/scenario_loader.h"
#include "display/map_display.h"
#include "dungeon/screens/dungeon_screen.h"
#include "economy/screens/buildings_screen.h"
#include "hero/screens/item_detail_panel.h"
#include "kit/look.h"
#include "kit/tutorial_pointer.h"
#include "program/new_game.h"
#include "program/screens/background_window.h"
#include "program/screens/main_menu_screen.h"
#include "program/timers.h"
#include "support/pointer_aim.h"
#include "support/ui_driver.h"
#include "tutorial/tutorial_script.h"
#include "world/properties.h"
#include "world/scenario_table.h"

using namespace varnholt;
using varnholt::testing::AimOfPointer;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

QWidget* Named(QWidget* screen, const char* name) { return screen->findChild<QWidget*>(QString::fromLatin1(name)); }

QString Heading(QWidget* panel) {
    auto* heading = panel ? panel->findChild<QLabel*>() : nullptr;
    return heading ? heading->text() : QString();
}

bool Shown(QWidget* screen, const char* name) {
    QWidget* w = Named(screen, name);
    return w && w->isVisible();
}

QRect InScreen(QWidget* screen, QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); }

// Pictures of the screens for a look by eye, when VARNHOLT_SHOTS names a folder.
void Shot(QWidget* screen, const char* name) {
    if (const char* folder = std::getenv("VARNHOLT_SHOTS"))
        screen->grab().save(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name) +
                            QStringLiteral(".png"));
}

// Clicks the named button of whatever modal screen is active, as soon as the event loop runs.
void ClickLater(const char* button) {
    QTimer::singleShot(0, [button] {
        if (QWidget* modal = UiDriver::Modal()) UiDriver::Click(modal, button);
    });
}

// A new game of scenario 1 with lord 1 the human lord, its map drawn.
void StartScenarioOne(QtGame& g) {
    Game& game = g.game;
    World& w = game.world;
    QVERIFY(ReadModuleFile(game, ScenarioAt(1).baseName) && ReadScenarioData(game));
    ApplyNewGameDefaults(w);
    for (int l = 1; l <= kLordCount; ++l) w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
    w.setModuleLoaded(true);
    w.currentLord = w.heroLord = 1;
    w.lords[1][lord::kGold] = 5000;
    w.lords[1][lord::kHonor] = 5;
    w.lords[1][lord::kWood] = w.lords[1][lord::kIron] = 5;
    RedrawMap(game, true, false);
    UpdateStatusPanel(game);
    game.tutorial.running = true;
}

// A dungeon floor of three rooms in a row, the hero in the middle one.
void EnterSmallFloor(Game& game) {
    World& w = game.world;
    for (int x = 3; x <= 5; ++x) w.room(x, 3)[room::kExists] = 1;
    Record& h = w.hero(1);
    h[hero::kColumn] = 4;
    h[hero::kRow] = 3;
    h[hero::kHealth] = h[hero::kBaseHealth] = 25;
    h[hero::kLevel] = 1;
    w.dungeonActive = 1;
    w.inDungeon = true;
}

// Holds the pointer in its shown phase (it blinks), so a slow machine's late tick cannot hide it, and
// lets the screen draw the step.
void HoldPointerShown(QtGame& g) {
    g.port.StopTimer(TimerId::TutorialPointer);
    g.game.tutorial.view.pointerOn = !g.game.tutorial.view.pointer.empty();
    RefreshTutorialDisplays(g.game);
    QCoreApplication::processEvents();
}

// The problem of the pointer of `step` on its screen, "" when there is none.
std::string PointerProblem(QtGame& g, ui::ScreenBase* screen, int32_t step) {
    HoldPointerShown(g);
    if (!Shown(screen, "TutorialHand")) return "step " + std::to_string(step) + ": no pointer shows";
    const testing::PointerAim aim = AimOfPointer(screen, Named(screen, "TutorialHand"));
    return aim.problem.empty() ? std::string() : "step " + std::to_string(step) + ": " + aim.problem;
}

// Where the tutorial means to stand over a control and that does the player no harm: the steps, the
// tutorial's widget, the start of the control's named path, and why.
struct AllowedCover {
    int32_t first, last;
    const char* cover;    // TutorialHand or a panel
    const char* control;  // the start of the control's named path (CoveredControl::control)
    const char* why;
};
constexpr const char* kLookStepMarker =
    "a look step: the player is not asked to move, the marker (a click area) lies under the pointer's see-through "
    "ground beside the arrow, and the pointer takes no clicks";
constexpr const char* kEmptySlot = "an empty backpack slot: nothing shows there and a click does nothing";
constexpr const char* kLargePanel =
    "a large lesson panel, read and left with its Continue: in the dungeon the tutorial refuses moving and leaving "
    "until the first room step; the orders are what the battle's panel explains, and the army cannot move in a battle";
constexpr const char* kFightLesson =
    "a fight lesson: the fight's actions are refused until the lessons end, and each lesson's pointer stands on the "
    "action beside the one it explains, as the combat panel's actions stand close together";
constexpr AllowedCover kAllowedCovers[] = {
    {kTutorialOwnCastleStep, kTutorialOwnCastleStep, "TutorialHand", "MapPanel/MoveFieldW", kLookStepMarker},
    {kTutorialExperienceStep, kTutorialProvisionsStep, "TutorialPanel3", "BackpackRow/BackpackSlot4", kEmptySlot},
    {kTutorialExperienceStep, kTutorialProvisionsStep, "TutorialPanel3", "BackpackRow/BackpackSlot5", kEmptySlot},
    {kTutorialLeaveStep, kTutorialLeaveStep, "TutorialHand", "BackpackRow/BackpackSlot1", kEmptySlot},
    {kTutorialItemKindsStep, kTutorialItemScreenAgainStep, "TutorialPanel4", "ActionRow/", kLargePanel},
    {kTutorialItemKindsStep, kTutorialItemScreenAgainStep, "TutorialPanel4", "BackpackRow/", kLargePanel},
    {kTutorialCombatScreenStep, kTutorialRetreatStep, "TutorialHand", "CombatPanel/", kFightLesson},
    {kTutorialCombatScreenStep, kTutorialWinFightStep, "TutorialPanel3", "BackpackRow/BackpackSlot4", kEmptySlot},
    {kTutorialCombatScreenStep, kTutorialWinFightStep, "TutorialPanel3", "BackpackRow/BackpackSlot5", kEmptySlot},
    {kTutorialOrdersStep, kTutorialOrdersStep, "TutorialPanel5", "MapPanel/MoveField", kLargePanel},
    {kTutorialOrdersStep, kTutorialOrdersStep, "TutorialPanel5", "BattlePanel/", kLargePanel},
};

bool Allowed(int32_t step, const testing::CoveredControl& c) {
    for (const AllowedCover& a : kAllowedCovers)
        if (step >= a.first && step <= a.last && c.cover == a.cover && c.control.rfind(a.control, 0) == 0) return true;
    return false;
}

// What fails a player at `step` on its screen: the pointer's problem, when the step has a pointer, and
// every control that the pointer or a tutorial panel hides and the allowances do not name.
QStringList StepProblems(QtGame& g, ui::ScreenBase* screen, int32_t step) {
    QStringList problems;
    if (!g.game.tutorial.view.pointer.empty()) {
        if (const std::string problem = PointerProblem(g, screen, step); !problem.empty())
            problems << QString::fromStdString(problem);
    } else {
        HoldPointerShown(g);
    }
    Shot(screen, ("tutorial_step_" + std::to_string(step)).c_str());
    for (const testing::CoveredControl& c : testing::CoveredControls(screen))
        if (!Allowed(step, c))
            problems << QStringLiteral("step %1: %2 covers %3")
                            .arg(step)
                            .arg(QString::fromStdString(c.cover), QString::fromStdString(c.control));
    return problems;
}

}  // namespace

class TutorialScreensTest : public QObject {
    Q_OBJECT

private slots:
    void firstStepsFromTheMenuToTheWood();
    void dungeonPanelsStandByTheHero();
    void buildingsScreenShowsItsDoPanel();
    void hireScreenKeepsItsButtonsFree();
    void everyPointerShowsWhatItExplains();
    void pointerIsSeeThroughAroundItsArrow();
    void pointerFollowerNamesWhatFailsAPlayer();
    void coverFinderNamesTheControlsTheTutorialHides();
    void everyPanelOffersExit();
    void itemScreenPanelsShowTheExampleItem();
    void dungeonScreenStandsAsTheStepsDescribeIt();
};

void TutorialScreensTest::firstStepsFromTheMenuToTheWood() {
    QtGame g;
    auto* menu = g.screen<ui::MainMenuScreen>(Screen::MainMenu);
    QString selectHeading, showMapHeading, lookHeading, doHeading;
    bool difficultyHand = false, selectHand = false;
    bool hiddenShowsButton = false, shownAgain = false;
    QRect hand, wood;

    UiDriver driver;
    driver.Then(
        "the intro", [] { return UiDriver::ModalIs("IntroScreen"); },
        [] { QTest::mouseClick(UiDriver::Modal(), Qt::LeftButton); });
    driver.Then(
        "the main menu", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] { UiDriver::Click(menu, "StartTutorial"); });
    driver.Then(
        "the scenario selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            QWidget* s = UiDriver::Modal();
            selectHeading = Shown(s, "TutorialPanel1") ? Heading(Named(s, "TutorialPanel1")) : QString();
            selectHand = Shown(s, "TutorialHand");
            Shot(s, "tutorial_select");
            UiDriver::Click(s, "Scenario1");
        });
    driver.Then(
        "the lord choice", [] { return UiDriver::ModalIs("LordChoiceScreen"); },
        [&] {
            QWidget* s = UiDriver::Modal();
            showMapHeading = Shown(s, "TutorialPanel1") ? Heading(Named(s, "TutorialPanel1")) : QString();
            Shot(s, "tutorial_showmap");
            UiDriver::Click(s, "StartGame");
        });
    driver.Then(
        "the difficulty with its pointer",
        [] { return UiDriver::ModalIs("DifficultyScreen") && Shown(UiDriver::Modal(), "TutorialHand"); },
        [&] {
            difficultyHand = true;
            UiDriver::Click(UiDriver::Modal(), "Level1");
        });
    driver.Then(
        "the theme intro", [] { return UiDriver::ModalIs("ThemeIntroScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Continue"); });
    driver.Then(
        "the adventure message", [] { return UiDriver::ModalIs("PictureMessage"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the campaign's look panel",
        [] { return UiDriver::ModalIs("CampaignScreen") && Shown(UiDriver::Modal(), "TutorialPanel3"); },
        [&] {
            QWidget* s = UiDriver::Modal();
            lookHeading = Heading(Named(s, "TutorialPanel3"));
            Shot(s, "tutorial_campaign_look");
            for (int click = 3; click < 10; ++click) UiDriver::Click(Named(s, "TutorialPanel3"), "TutorialContinue");
        });
    driver.Then(
        "the wood's do panel and its pointer",
        [] {
            return UiDriver::ModalIs("CampaignScreen") && Shown(UiDriver::Modal(), "TutorialPanel1") &&
                   Shown(UiDriver::Modal(), "TutorialHand");
        },
        [&] {
            QWidget* s = UiDriver::Modal();
            doHeading = Heading(Named(s, "TutorialPanel1"));
            hand = InScreen(s, Named(s, "TutorialHand"));
            wood = InScreen(s, Named(s, "FieldI3"));
            Shot(s, "tutorial_campaign_do");
            UiDriver::Click(Named(s, "TutorialPanel1"), "TutorialHide");
            hiddenShowsButton = !Shown(s, "TutorialPanel1") && Shown(s, "TutorialPanel2");
            UiDriver::Click(s, "TutorialPanel2");
            shownAgain = Shown(s, "TutorialPanel1") && !Shown(s, "TutorialPanel2");
            s->close();
        });
    driver.Then(
        "the quit question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the main menu again", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] { UiDriver::Click(menu, "Quit"); });
    driver.Start(30000);

    g.registry.background().show();
    QCoreApplication::exec();

    QVERIFY(driver.Finished());
    QCOMPARE(selectHeading, QStringLiteral("Tutorial: #1"));
    QVERIFY(selectHand);
    QCOMPARE(showMapHeading, QStringLiteral("Tutorial #2:"));
    QVERIFY(difficultyHand);
    QCOMPARE(lookHeading, QStringLiteral("Tutorial: #3"));
    QCOMPARE(doHeading, QStringLiteral("Tutorial: #10"));
    // "tutorialclick_right" stands left of the wood's field and points at it.
    QVERIFY2(hand.right() < wood.left() && hand.center().y() >= wood.top() && hand.center().y() <= wood.bottom(),
             "the pointer stands left of the wood");
    QVERIFY(hiddenShowsButton);
    QVERIFY(shownAgain);
}

void TutorialScreensTest::dungeonPanelsStandByTheHero() {
    QtGame g;
    World& w = g.game.world;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.currentLord = w.heroLord = 1;
    for (int x = 5; x <= 7; ++x) w.room(x, 2)[room::kExists] = 1;
    w.hero(1)[hero::kColumn] = 7;
    w.hero(1)[hero::kRow] = 2;
    w.dungeonActive = 1;
    g.game.tutorial.running = true;
    auto* dungeon = g.screen<ui::DungeonScreen>(Screen::Dungeon);
    dungeon->show();
    EnterTutorialStep(g.game, kTutorialDungeonHeroStep);
    QCoreApplication::processEvents();

    QWidget* grid = Named(dungeon, "DungeonGrid");
    QVERIFY(grid);
    QVERIFY(Shown(dungeon, "TutorialPanel3"));
    QVERIFY(!Shown(dungeon, "TutorialPanel1"));
    // Column 7: the pointer stands in column 6, with its top at row 2's offset.
    QCOMPARE(InScreen(dungeon, Named(dungeon, "TutorialHand")).topLeft(),
             InScreen(dungeon, grid).topLeft() + QPoint(5 * 80 + 22, 75 + 41));
    // The hero stands right, so the panel stands left on the grid.
    QCOMPARE(InScreen(dungeon, Named(dungeon, "TutorialPanel3")).topLeft(),
             InScreen(dungeon, grid).topLeft() + QPoint(24, 128));
    Shot(dungeon, "tutorial_dungeon_16");

    EnterTutorialStep(g.game, kTutorialItemKindsStep);
    QCoreApplication::processEvents();
    QVERIFY(!Shown(dungeon, "TutorialPanel3"));
    QVERIFY(!Shown(dungeon, "TutorialHand"));
    QVERIFY(Shown(dungeon, "TutorialPanel4"));
    QCOMPARE(Heading(Named(dungeon, "TutorialPanel4")), QStringLiteral("Tutorial: #22"));
    Shot(dungeon, "tutorial_dungeon_22");
    UiDriver::Click(Named(dungeon, "TutorialPanel4"), "TutorialLargeContinue");
    QCOMPARE(g.game.tutorial.step, kTutorialItemScreenStep);
    QCOMPARE(Heading(Named(dungeon, "TutorialPanel4")), QStringLiteral("Tutorial: #23"));

    // The first room step from column 6: no room south or north, so the pointer aims east at column 7
    // and stands in column 6; the hero stands right, so the do panel stands left.
    w.hero(1)[hero::kColumn] = 6;
    EnterTutorialStep(g.game, kTutorialFirstRoomStep);
    QCoreApplication::processEvents();
    QVERIFY(Shown(dungeon, "TutorialPanel1"));
    QCOMPARE(g.game.tutorial.view.pointer, std::string("tutorialclick_right.jpg"));
    QCOMPARE(InScreen(dungeon, Named(dungeon, "TutorialHand")).topLeft(),
             InScreen(dungeon, grid).topLeft() + QPoint(5 * 80 + 22, 75 + 41));
    QCOMPARE(InScreen(dungeon, Named(dungeon, "TutorialPanel1")).topLeft(),
             InScreen(dungeon, grid).topLeft() + QPoint(24, 128));
    Shot(dungeon, "tutorial_dungeon_28");

    // Wherever the hero and the room to enter stand, the do panel leaves them and the pointer in view.
    struct Floor {
        int heroColumn, heroRow;
        int roomColumn, roomRow;  // the only room beside the hero
    };
    for (const Floor& f : {Floor{4, 2, 4, 3}, Floor{4, 3, 3, 3}, Floor{3, 3, 4, 3}, Floor{2, 4, 2, 5},
                           Floor{7, 1, 6, 1}, Floor{5, 5, 5, 4}}) {
        for (int x = 1; x <= kRoomColumns; ++x)
            for (int y = 1; y <= kRoomRows; ++y) w.room(x, y)[room::kExists] = 0;
        w.room(f.heroColumn, f.heroRow)[room::kExists] = w.room(f.roomColumn, f.roomRow)[room::kExists] = 1;
        w.hero(1)[hero::kColumn] = f.heroColumn;
        w.hero(1)[hero::kRow] = f.heroRow;
        EnterTutorialStep(g.game, kTutorialFirstRoomStep);
        QCoreApplication::processEvents();
        const std::string problem = AimOfPointer(dungeon, Named(dungeon, "TutorialHand")).problem;
        QVERIFY2(problem.empty(), qPrintable(QStringLiteral("hero at %1,%2: %3")
                                                 .arg(f.heroColumn)
                                                 .arg(f.heroRow)
                                                 .arg(QString::fromStdString(problem))));
        const QRect hero =
            QRect((f.heroColumn - 1) * 80, (f.heroRow - 1) * 75, 80, 75).translated(InScreen(dungeon, grid).topLeft());
        QVERIFY2(!InScreen(dungeon, Named(dungeon, "TutorialPanel1")).intersects(hero),
                 qPrintable(QStringLiteral("hero at %1,%2 under the panel").arg(f.heroColumn).arg(f.heroRow)));
    }

    // The fight lessons keep their panel clear of the buttons they explain.
    g.game.dungeon.fight.shown = true;
    dungeon->RefreshDisplay(static_cast<int>(varnholt::Display::DungeonFight));
    for (int32_t step = kTutorialCombatScreenStep; step <= kTutorialRetreatStep; ++step) {
        EnterTutorialStep(g.game, step);
        QCoreApplication::processEvents();
        const QRect panel = InScreen(dungeon, Named(dungeon, "TutorialPanel3"));
        for (const char* button : {"Thrust", "Slash", "Smash", "Strike", "Heal", "Retreat"})
            QVERIFY2(!panel.intersects(InScreen(dungeon, Named(Named(dungeon, "CombatPanel"), button))), button);
    }
    Shot(dungeon, "tutorial_dungeon_30");
    dungeon->hide();
}

void TutorialScreensTest::buildingsScreenShowsItsDoPanel() {
    QtGame g;
    g.game.world.currentLord = 1;
    g.game.tutorial.running = true;
    auto* buildings = g.screen<ui::BuildingsScreen>(Screen::Buildings);
    buildings->show();
    EnterTutorialStep(g.game, kTutorialBarracksStep);
    QCoreApplication::processEvents();
    QVERIFY(Shown(buildings, "TutorialPanel1"));
    QCOMPARE(Heading(Named(buildings, "TutorialPanel1")), QStringLiteral("Tutorial: #12"));
    QVERIFY(InScreen(buildings, Named(buildings, "TutorialHand")).left() >
            InScreen(buildings, Named(buildings, "Building1")).right());
    Shot(buildings, "tutorial_buildings_12");
    UiDriver::Click(buildings, "Building1");
    QCOMPARE(g.game.tutorial.step, kTutorialBuildingsBackStep);
    QCOMPARE(Heading(Named(buildings, "TutorialPanel1")), QStringLiteral("Tutorial: #13"));
    Shot(buildings, "tutorial_buildings_13");

    // The second visit: the barracks tile tops the resources up with a notice, and "Build" builds.
    EnterTutorialStep(g.game, kTutorialBarracksAgainStep);
    ClickLater("Button1");
    UiDriver::Click(buildings, "Building1");
    QCOMPARE(g.game.tutorial.step, kTutorialBuildBarracksStep);
    ClickLater("Button1");  // the builders' message
    UiDriver::Click(buildings, "Build");
    QCOMPARE(g.game.tutorial.step, kTutorialBarracksBuiltStep);
    buildings->hide();
}

void TutorialScreensTest::hireScreenKeepsItsButtonsFree() {
    QtGame g;
    g.game.world.currentLord = 1;
    g.game.tutorial.running = true;
    auto* hire = g.screen<ui::ScreenBase>(Screen::HireTroops);
    hire->show();
    for (int32_t step : {kTutorialSoldierStep, kTutorialHireBackStep}) {
        EnterTutorialStep(g.game, step);
        QCoreApplication::processEvents();
        QVERIFY(Shown(hire, "TutorialPanel1"));
        const QRect panel = InScreen(hire, Named(hire, "TutorialPanel1"));
        for (const char* button : {"Buy1", "Buy2", "Buy3", "Buy4", "Back"})
            QVERIFY2(!panel.intersects(InScreen(hire, Named(hire, button))), button);
        // "tutorialclick_right" stands left of what it points at.
        const QRect target = InScreen(hire, Named(hire, step == kTutorialSoldierStep ? "Buy1" : "Back"));
        QVERIFY(InScreen(hire, Named(hire, "TutorialHand")).right() < target.left());
    }
    Shot(hire, "tutorial_hire_47");
    hire->hide();
}

// Scenario 1 played at every step that shows a pointer or a panel: each pointer aims at a visible
// control that neither it nor a panel covers, and stays inside its screen; and neither the pointer nor
// a panel hides any other control a player may need, but for the allowances.
void TutorialScreensTest::everyPointerShowsWhatItExplains() {
    QtGame g;
    Game& game = g.game;
    StartScenarioOne(g);
    QStringList problems;
    auto note = [&](ui::ScreenBase* screen, int32_t step) { problems << StepProblems(g, screen, step); };
    auto check = [&](Screen which, std::initializer_list<int32_t> steps) {
        auto* screen = g.screen<ui::ScreenBase>(which);
        screen->show();
        for (int32_t step : steps) {
            EnterTutorialStep(game, step);
            note(screen, step);
        }
        screen->hide();
    };
    // The selection opens on its first page, the scenarios'.
    game.newGame.selectPage = 1;
    auto* selection = g.screen<ui::ScreenBase>(Screen::ScenarioChoice);
    selection->show();
    Named(selection, "Page2")->hide();
    EnterTutorialStep(game, kTutorialSelectStep);
    note(selection, kTutorialSelectStep);
    selection->hide();
    check(Screen::LordChoice, {kTutorialStartStep});
    check(Screen::Difficulty, {kTutorialCampaignStep});
    {
        auto* campaign = g.screen<ui::ScreenBase>(Screen::Campaign);
        campaign->show();
        game.tutorial.step = kTutorialCampaignStep;
        TutorialReachedCampaign(game);
        note(campaign, kTutorialCampaignStep);
        campaign->hide();
    }
    check(Screen::Campaign, {kTutorialActionsStep, kTutorialResourcesStep, kTutorialTroopsStep, kTutorialOwnCastleStep,
                             kTutorialEnemyCastleStep, kTutorialCastleDuelStep, kTutorialWoodStep, kTutorialBuildStep});
    // The army stands where the steps before led it: on the wood, on the iron, by the dungeon.
    auto armyAt = [&](int x, int y) {
        game.world.armies[1][army::kX] = x;
        game.world.armies[1][army::kY] = y;
        RedrawMap(game, true, false);
    };
    armyAt(kTutorialSpawns[0].x, kTutorialSpawns[0].y);
    check(Screen::Campaign, {kTutorialIronStep});
    armyAt(kTutorialSpawns[1].x, kTutorialSpawns[1].y);
    check(Screen::Campaign, {kTutorialDungeonStep});
    armyAt(kTutorialSpawns[2].x, kTutorialSpawns[2].y);
    check(Screen::Campaign, {kTutorialRunEndedStep, kTutorialBuildAgainStep, kTutorialHireStep, kTutorialTownStep});
    check(Screen::Buildings, {kTutorialBarracksStep, kTutorialBuildingsBackStep});
    {
        // "Build" stands on the barracks' panel, which the barracks tile of the step before opens.
        auto* buildings = g.screen<ui::ScreenBase>(Screen::Buildings);
        buildings->show();
        EnterTutorialStep(game, kTutorialBarracksAgainStep);
        note(buildings, kTutorialBarracksAgainStep);
        UiDriver::Click(buildings, "Building1");
        if (game.tutorial.step != kTutorialBuildBarracksStep) problems << "the barracks tile did not lead to Build";
        else note(buildings, kTutorialBuildBarracksStep);
        EnterTutorialStep(game, kTutorialBarracksBuiltStep);
        note(buildings, kTutorialBarracksBuiltStep);
        buildings->hide();
    }
    check(Screen::HireTroops, {kTutorialSoldierStep, kTutorialHireBackStep});
    check(Screen::City, {kTutorialConquerStep});

    EnterSmallFloor(game);
    auto* dungeon = g.screen<ui::ScreenBase>(Screen::Dungeon);
    check(Screen::Dungeon,
          {kTutorialDungeonHeroStep, kTutorialHealthStep, kTutorialExperienceStep, kTutorialProvisionsStep,
           kTutorialLeaveStep, kTutorialBackpackStep, kTutorialItemKindsStep, kTutorialItemScreenStep,
           kTutorialItemOfferStep, kTutorialItemScreenAgainStep, kTutorialFirstItemStep, kTutorialFirstRoomStep});
    // The item found screen, open while the tutorial gives its item.
    QTimer::singleShot(0, [&] {
        auto* found = UiDriver::Modal();
        problems << StepProblems(g, static_cast<ui::ScreenBase*>(found), kTutorialItemStep);
        UiDriver::Click(found, "KeepButton");
    });
    EnterTutorialStep(game, kTutorialItemStep);
    // The fight lessons, on the combat panel of a fight with monster 1.
    game.world.opponent()[opponent::kMonster] = game.world.opponent()[opponent::kPictureMonster] = 1;
    game.dungeon.fight.opponentPicture = game.world.monsterTexts.get(1, monster::kPictureText) + ".jpg";
    game.dungeon.fight.shown = true;
    dungeon->RefreshDisplay(static_cast<int>(varnholt::Display::DungeonFight));
    check(Screen::Dungeon,
          {kTutorialCombatScreenStep, kTutorialThrustStep, kTutorialSlashStep, kTutorialSmashStep, kTutorialStrikeStep,
           kTutorialHealStep, kTutorialRetreatStep, kTutorialPotionStep, kTutorialWinFightStep});
    // The heroic lessons show Strike, Heal and Retreat; after them they show only while a heroic move is
    // ready, which it is not.
    QVERIFY(!Named(dungeon, "Strike")->isVisibleTo(dungeon));
    QVERIFY(Named(dungeon, "HeroicNotAvailable")->isVisibleTo(dungeon));
    // The opponent slain: the floor again.
    game.dungeon.fight.shown = false;
    dungeon->RefreshDisplay(static_cast<int>(varnholt::Display::DungeonFight));
    check(Screen::Dungeon, {kTutorialFightWonStep});
    game.world.dungeonActive = 0;
    game.world.inDungeon = false;

    // The conquest battle's explanations, the battle's clocks held.
    World& w = game.world;
    w.armies[0][army::kX] = w.armies[0][army::kY] = -1;
    w.armies[0][army::kSoldiers] = 3;
    w.armies[1][army::kSoldiers] = 7;
    auto* campaign = g.screen<ui::ScreenBase>(Screen::Campaign);
    campaign->show();
    ClickLater("Button1");
    StartBattle(game, 1, 0);
    for (TimerId t : {TimerId::EnemyClock, TimerId::CommandDelay, TimerId::PlayerLogoFlash, TimerId::EnemyLogoFlash})
        g.port.StopTimer(t);
    campaign->hide();
    check(Screen::Campaign, {kTutorialBattleScreenStep, kTutorialEnemyHealthStep, kTutorialEnemyLogoStep,
                             kTutorialHeroBonusStep, kTutorialOrdersStep, kTutorialBattleStep, kTutorialLastStep});
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "the pointers and panels above fail a player");
}

// Only the arrow hides the screen: around it the pointer lets the screen through.
void TutorialScreensTest::pointerIsSeeThroughAroundItsArrow() {
    QtGame g;
    QWidget ground;
    ground.resize(200, 100);
    ground.setStyleSheet(QStringLiteral("background: rgb(0, 160, 0);"));
    ground.setAutoFillBackground(true);
    auto* pointer = new ui::TutorialPointer(&ground, g.pictures);
    pointer->SetPicture(kTutorialClickLeft);
    pointer->move(40, 30);
    pointer->show();
    ground.show();
    const QImage image = ground.grab().toImage();
    const QColor corner = image.pixelColor(pointer->geometry().topRight() + QPoint(-1, 1));
    QCOMPARE(corner, QColor(0, 160, 0));
    const QColor middle = image.pixelColor(pointer->geometry().center());
    QVERIFY2(middle != QColor(0, 160, 0), "the arrow itself shows");
    // The ground the pictures are painted on goes, whatever it is near white; colours stay.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(250, 252, 249));
    picture.setPixel(1, 0, qRgb(200, 40, 34));
    const QImage seeThrough = ui::WithoutWhiteGround(picture);
    QCOMPARE(qAlpha(seeThrough.pixel(0, 0)), 0);
    QCOMPARE(seeThrough.pixel(1, 0), qRgba(200, 40, 34, 255));
}

// The follower the screen tests and the playthrough use: it accepts a pointer that aims at its
// visible, uncovered target and names each way a pointer fails a player.
void TutorialScreensTest::pointerFollowerNamesWhatFailsAPlayer() {
    struct Case {
        const char* what;
        QRect hand;
        const char* points;
        bool targetShown;
        QRect panel;          // a tutorial panel, when not null
        const char* problem;  // part of the problem named; "" when the pointer is sound
    };
    const Case cases[] = {
        {"beside its target", QRect(235, 95, 85, 40), "left", true, QRect(), ""},
        {"pointing down at it", QRect(170, 10, 40, 85), "down", true, QRect(), ""},
        {"at an empty place", QRect(300, 250, 85, 40), "left", true, QRect(), "aims at nothing"},
        {"at another control", QRect(235, 195, 85, 40), "left", true, QRect(), "aims at Other, not at Target"},
        {"at a hidden target", QRect(235, 95, 85, 40), "left", false, QRect(), "does not show"},
        {"over its target", QRect(200, 95, 85, 40), "left", true, QRect(), "the pointer covers Target"},
        {"out of the screen", QRect(170, -10, 40, 85), "down", true, QRect(), "sticks out of the screen"},
        {"with a panel over the target", QRect(235, 95, 85, 40), "left", true, QRect(140, 60, 60, 50),
         "TutorialPanel3 covers Target"},
        {"at its own panel", QRect(235, 95, 85, 40), "left", true, QRect(150, 90, 84, 60), "own panel"},
    };
    for (const Case& c : cases) {
        QWidget screen;
        screen.setObjectName(QStringLiteral("Screen"));
        screen.resize(400, 300);
        auto* target = new QWidget(&screen);
        target->setObjectName(QStringLiteral("Target"));
        target->setGeometry(150, 100, 80, 30);
        target->setVisible(c.targetShown);
        auto* other = new QWidget(&screen);
        other->setObjectName(QStringLiteral("Other"));
        other->setGeometry(150, 200, 80, 30);
        if (!c.panel.isNull()) {
            auto* panel = new QWidget(&screen);
            panel->setObjectName(QStringLiteral("TutorialPanel3"));
            panel->setGeometry(c.panel);
        }
        auto* hand = new QWidget(&screen);
        hand->setObjectName(QStringLiteral("TutorialHand"));
        hand->setGeometry(c.hand);
        hand->setProperty("target", QStringLiteral("Target"));
        hand->setProperty("points", QString::fromLatin1(c.points));
        screen.show();
        const std::string problem = AimOfPointer(&screen, hand).problem;
        if (*c.problem == 0)
            QVERIFY2(problem.empty(), qPrintable(QString::fromLatin1(c.what) + ": " + QString::fromStdString(problem)));
        else
            QVERIFY2(problem.find(c.problem) != std::string::npos,
                     qPrintable(QString::fromLatin1(c.what) + ": got \"" + QString::fromStdString(problem) + "\""));
    }
}

// The cover finder the pointer check uses: it names a control a panel or the pointer hides, also a
// panel's own button under the pointer, and leaves out what is no control, disabled, or hidden already
// by the screen's own widgets.
void TutorialScreensTest::coverFinderNamesTheControlsTheTutorialHides() {
    struct Case {
        const char* what;
        QRect panel;
        QRect hand;
        const char* found;  // "cover: control", or "" for none
    };
    const Case cases[] = {
        {"a panel over a button", QRect(60, 10, 100, 60), QRect(), "TutorialPanel1: Play"},
        {"a panel over a label", QRect(60, 90, 100, 60), QRect(), ""},
        {"a panel over a disabled button", QRect(60, 190, 100, 60), QRect(), ""},
        {"a panel over a button the screen hides", QRect(240, 10, 100, 60), QRect(), ""},
        {"the pointer over the panel's Exit", QRect(250, 200, 100, 60), QRect(220, 220, 85, 40),
         "TutorialHand: TutorialPanel1/TutorialExit"},
        {"the pointer beside a button", QRect(250, 200, 100, 60), QRect(102, 15, 85, 40), ""},
    };
    for (const Case& c : cases) {
        QWidget screen;
        screen.resize(400, 300);
        auto* play = new QPushButton(QStringLiteral("Play"), &screen);
        play->setObjectName(QStringLiteral("Play"));
        play->setGeometry(20, 20, 80, 30);
        auto* note = new QLabel(QStringLiteral("Note"), &screen);
        note->setGeometry(20, 100, 80, 30);
        auto* off = new QPushButton(QStringLiteral("Off"), &screen);
        off->setObjectName(QStringLiteral("Off"));
        off->setGeometry(20, 200, 80, 30);
        off->setEnabled(false);
        auto* under = new QPushButton(QStringLiteral("Under"), &screen);
        under->setObjectName(QStringLiteral("Under"));
        under->setGeometry(200, 20, 80, 30);
        auto* own = new QLabel(&screen);  // the screen's own picture over "Under"
        own->setGeometry(190, 10, 110, 60);
        auto* panel = new QWidget(&screen);
        panel->setObjectName(QStringLiteral("TutorialPanel1"));
        panel->setGeometry(c.panel);
        auto* exit = new QPushButton(QStringLiteral("Exit"), panel);
        exit->setObjectName(QStringLiteral("TutorialExit"));
        exit->setGeometry(10, 20, 60, 24);
        if (!c.hand.isNull()) {
            auto* hand = new QWidget(&screen);
            hand->setObjectName(QStringLiteral("TutorialHand"));
            hand->setGeometry(c.hand);
        }
        screen.show();
        QStringList found;
        for (const testing::CoveredControl& covered : testing::CoveredControls(&screen))
            found << QString::fromStdString(covered.cover + ": " + covered.control);
        const QString got = found.join(QStringLiteral(", "));
        QVERIFY2(got == QString::fromLatin1(c.found),
                 qPrintable(QString::fromLatin1(c.what) + ": got \"" + got + "\""));
    }
}

// Every kind of panel has its "Exit", which asks and on "Yes" turns the tutorial off, also in the
// dungeon before its "Leave" is allowed.
void TutorialScreensTest::everyPanelOffersExit() {
    QtGame g;
    Game& game = g.game;
    StartScenarioOne(g);
    EnterSmallFloor(game);
    auto* dungeon = g.screen<ui::ScreenBase>(Screen::Dungeon);
    dungeon->show();
    for (int32_t step : {kTutorialFirstRoomStep, kTutorialHealthStep, kTutorialItemKindsStep}) {
        game.tutorial.running = true;
        EnterTutorialStep(game, step);
        QCoreApplication::processEvents();
        QWidget* panel = nullptr;
        for (const char* name : {"TutorialPanel1", "TutorialPanel3", "TutorialPanel4"})
            if (Shown(dungeon, name)) panel = Named(dungeon, name);
        QVERIFY2(panel, qPrintable(QStringLiteral("no panel at step %1").arg(step)));
        auto* exit = panel->findChild<QWidget*>(QStringLiteral("TutorialExit"));
        QVERIFY2(exit && exit->isVisible(), qPrintable(QStringLiteral("no Exit at step %1").arg(step)));
        ClickLater("Button1");  // "Yes"
        UiDriver::Click(panel, "TutorialExit");
        QVERIFY(!game.tutorial.running);
        QVERIFY(!Shown(dungeon, "TutorialPanel1") && !Shown(dungeon, "TutorialPanel3") &&
                !Shown(dungeon, "TutorialPanel4"));
    }
    // Left during a heroic lesson: Strike, Heal and Retreat show again only while a heroic move is ready.
    game.tutorial.running = true;
    game.dungeon.fight.shown = true;
    EnterTutorialStep(game, kTutorialStrikeStep);
    QCoreApplication::processEvents();
    QVERIFY(Shown(dungeon, "Strike"));
    ClickLater("Button1");
    UiDriver::Click(Named(dungeon, "TutorialPanel3"), "TutorialExit");
    QVERIFY(!Shown(dungeon, "Strike"));
    QVERIFY(Shown(dungeon, "HeroicNotAvailable"));
    dungeon->hide();
}

// "If you find an item, it will look similiar to this:": the item screen's panels show the item the
// tutorial is about to give, as the item screen shows it.
void TutorialScreensTest::itemScreenPanelsShowTheExampleItem() {
    QtGame g;
    Game& game = g.game;
    StartScenarioOne(g);
    EnterSmallFloor(game);
    auto* dungeon = g.screen<ui::ScreenBase>(Screen::Dungeon);
    dungeon->show();
    for (int32_t step : {kTutorialItemScreenStep, kTutorialItemScreenAgainStep}) {
        EnterTutorialStep(game, step);
        QCoreApplication::processEvents();
        QWidget* example = Named(dungeon, "TutorialItemExample");
        QVERIFY2(example && example->isVisible(), qPrintable(QStringLiteral("no example at step %1").arg(step)));
        auto* panel = example->findChild<ui::ItemDetailPanel*>();
        QVERIFY(panel);
        QCOMPARE(panel->nameText(), ui::FromGameText(game.world.itemTexts.get(kTutorialItem, item::kNameText)));
        const QRect large = InScreen(dungeon, Named(dungeon, "TutorialPanel4"));
        QVERIFY(large.contains(InScreen(dungeon, example)));
        QVERIFY(dungeon->rect().contains(large));
    }
    Shot(dungeon, "tutorial_dungeon_23");
    EnterTutorialStep(game, kTutorialItemKindsStep);
    QCoreApplication::processEvents();
    QVERIFY(!Shown(dungeon, "TutorialItemExample"));
    dungeon->hide();
}

// The steps say the health status is at the right, the Eat button at the bottom left and the items
// below the bar: the dungeon screen stands so.
void TutorialScreensTest::dungeonScreenStandsAsTheStepsDescribeIt() {
    QtGame g;
    auto* dungeon = g.screen<ui::ScreenBase>(Screen::Dungeon);
    dungeon->show();
    const QRect grid = InScreen(dungeon, Named(dungeon, "DungeonGrid"));
    for (const char* vessel : {"HealthPicture", "ExperiencePicture"})
        QVERIFY2(InScreen(dungeon, Named(dungeon, vessel)).left() > grid.right(), vessel);
    const QRect eat = InScreen(dungeon, Named(dungeon, "Eat"));
    QVERIFY(eat.top() > grid.bottom() && eat.right() < dungeon->width() / 3);
    for (const char* control : {"Leave", "Options", "BackpackRow"})
        QVERIFY2(InScreen(dungeon, Named(dungeon, control)).top() > grid.bottom(), control);
    for (const char* control : {"HealthPicture", "Eat", "BackpackRow", "StatusColumn", "ActionRow"})
        QVERIFY2(dungeon->rect().contains(InScreen(dungeon, Named(dungeon, control))), control);
    dungeon->hide();
}

QTEST_MAIN(TutorialScreensTest)
#include "tutorial_screens_test.moc"
