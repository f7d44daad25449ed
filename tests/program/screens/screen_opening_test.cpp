// What every screen does as it opens and as the player's input reaches it: it opens centred however
// it is shown, ignores the rest of a click burst that began before it was shown, shows hover hints
// only for the mouse's own movement, and the campaign drops arrow keys pressed before the army
// could move. Escape on the main menu asks first; on the difficulty screen it goes back.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "campaign/screens/campaign_screen.h"
#include "display/map_display.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Far above the time stamps QTest's own clicks carry, so that those never join a burst of these.
constexpr quint64 kBurstStart = 50'000'000;

// A click as the window system delivers it: a press and a release with the input's time stamps.
void ClickAt(QWidget* widget, quint64 at) {
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(at + (type == QEvent::MouseButtonRelease ? 60 : 0));
        QApplication::sendEvent(widget, &event);
    }
}

// A key as the keyboard delivers it: with a time stamp, optionally repeated by a held key.
void PressKey(QWidget* widget, Qt::Key key, quint64 at, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    event.setTimestamp(at);
    QApplication::sendEvent(widget, &event);
}

// Lord 1, human, at (5, 5) on open land with its castle there, its turn with 4 moves.
void SetUpCampaign(World& w) {
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            w.field(x, y)[field::kTerrainClass] = 1;
            w.field(x, y)[field::kTileCode] = 200;
        }
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kCastleX] = 5;
    w.lords[1][lord::kCastleY] = 5;
    w.lords[1][lord::kCastleRange] = 5;
    w.lords[1][lord::kIron] = 12;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 5;
    w.armies[1][army::kY] = 5;
    w.armies[1][army::kMovesLeft] = 4;
    w.currentLord = 1;
}

}  // namespace

class ScreenOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenOpensCentredHoweverItIsShown();
    void theRestOfAClickBurstDoesNotReachTheScreenItOpened();
    void hoverHintsFollowTheMouseNotTheWindowsAboveIt();
    void arrowKeysPressedBeforeTheArmyCouldMoveAreDropped();
    void escapeAsksOnTheMainMenuAndGoesBackFromTheDifficulty();
};

void ScreenOpeningTest::everyScreenOpensCentredHoweverItIsShown() {
    QtGame g;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int i = 1; i < kScreenCount; ++i) {
        const auto s = static_cast<Screen>(i);
        ui::ScreenBase* screen = g.registry.screen(s);
        if (!screen) continue;
        g.port.SetVisible(s, true);  // as the campaign is shown behind the theme intro
        const QPoint off = screen->geometry().center() - area.center();
        QVERIFY2(
            off.manhattanLength() <= 2,
            qPrintable(screen->objectName() + QStringLiteral(" opens at %1,%2").arg(screen->x()).arg(screen->y())));
        g.port.SetVisible(s, false);
    }
}

void ScreenOpeningTest::theRestOfAClickBurstDoesNotReachTheScreenItOpened() {
    QtGame g;
    g.game.tutorial.running = false;
    auto* menu = g.registry.screen(Screen::MainMenu);
    bool stayedOnSelection = false;
    UiDriver d;
    // A triple click on "Start a new game": the first click opens the scenario selection, the other
    // two land where the first scenario's button now is.
    d.Then(
        "the main menu", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [menu] { ClickAt(menu->findChild<QWidget*>(QStringLiteral("NewGame")), kBurstStart); });
    d.Then(
        "the scenario selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            QWidget* first = UiDriver::Modal()->findChild<QWidget*>(QStringLiteral("Scenario1"));
            ClickAt(first, kBurstStart + 150);
            ClickAt(first, kBurstStart + 300);
            QTest::qWait(50);
            stayedOnSelection = UiDriver::ModalIs("ScenarioChoiceScreen") && !g.game.world.moduleLoaded();
            // A click after a pause is the player's own.
            ClickAt(UiDriver::Modal()->findChild<QWidget*>(QStringLiteral("Back")), kBurstStart + 3000);
        });
    d.Then(
        "the main menu again", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [menu] { UiDriver::Click(menu, "Quit"); });
    d.Start();
    g.port.ShowModal(Screen::MainMenu);
    QVERIFY2(d.Finished(), d.Stuck().c_str());
    QVERIFY(stayedOnSelection);
}

void ScreenOpeningTest::hoverHintsFollowTheMouseNotTheWindowsAboveIt() {
    QtGame g;
    g.game.general.tooltips = true;
    SetUpCampaign(g.game.world);
    auto* campaign = g.screen<ui::CampaignScreen>(Screen::Campaign);
    campaign->show();
    RedrawMap(g.game, true, false);
    auto* hover = campaign->findChild<QLabel*>(QStringLiteral("HoverPanel"));
    auto* iron = campaign->findChild<QLabel*>(QStringLiteral("Resource4"));

    // A dialog over the iron closes: Qt tells the label the mouse is on it, though it did not move.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), iron->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(iron, &enter);
    QVERIFY(!hover->isVisible());

    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), iron->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(iron, &move);
    QVERIFY(hover->isVisible());
    QCOMPARE(hover->text(), QStringLiteral("Iron resources available (for more info right-click)."));
    QApplication::sendEvent(iron, &move);  // moving on inside the label keeps it
    QVERIFY(hover->isVisible());
    campaign->hide();
}

void ScreenOpeningTest::arrowKeysPressedBeforeTheArmyCouldMoveAreDropped() {
    QtGame g;
    World& w = g.game.world;
    SetUpCampaign(w);
    auto* campaign = g.screen<ui::CampaignScreen>(Screen::Campaign);
    campaign->show();
    campaign->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(campaign));  // becoming active counts as the army's start too
    w.currentLord = 2;                               // a computer lord's turn: the army cannot move
    RedrawMap(g.game, false, false);
    w.currentLord = 1;  // the player's turn starts
    RedrawMap(g.game, true, false);

    // Pressed during the computer lord's turn, delivered as the player's turn starts.
    PressKey(campaign, Qt::Key_Right, 1000);
    QCOMPARE(w.armies[1][army::kX], 5);
    QTest::qWait(250);
    PressKey(campaign, Qt::Key_Right, 1400, true);  // a held key's repeat
    QCOMPARE(w.armies[1][army::kX], 5);
    PressKey(campaign, Qt::Key_Right, 1500);
    QCOMPARE(w.armies[1][army::kX], 6);
    g.port.StopTimer(TimerId::EndOfMoves);  // the spent moves would hand the turn on
    campaign->hide();
}

void ScreenOpeningTest::escapeAsksOnTheMainMenuAndGoesBackFromTheDifficulty() {
    QtGame g;
    g.game.tutorial.running = false;
    auto* menu = g.registry.screen(Screen::MainMenu);
    bool stillOpenAfterNo = false, difficultyClosed = false;
    UiDriver d;
    d.Then(
        "the main menu", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
    d.Then(
        "the question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button2"); });
    d.Then(
        "the main menu after No", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] {
            stillOpenAfterNo = menu->isVisible();
            g.port.ShowModal(Screen::Difficulty);
            difficultyClosed = true;
        });
    d.Then(
        "the difficulty screen", [] { return UiDriver::ModalIs("DifficultyScreen"); },
        [] { QTest::keyClick(UiDriver::Modal(), Qt::Key_Escape); });
    d.Then(
        "the main menu once more", [&] { return difficultyClosed && UiDriver::ModalIs("MainMenuScreen"); },
        [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
    d.Then(
        "the question again", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    d.Start();
    g.port.ShowModal(Screen::MainMenu);
    QVERIFY2(d.Finished(), d.Stuck().c_str());
    QVERIFY(stillOpenAfterNo);
    QVERIFY(difficultyClosed);
    QVERIFY(!menu->isVisible());
}

QTEST_MAIN(ScreenOpeningTest)
#include "screen_opening_test.moc"
