// The theme intro ThemeIntroScreen and the theme column of the campaign screen, driven as the player would:
// the intro's frames and "Continue", the slots with their counts, a hover with the tool-tips off and
// the right-click help.

#include "campaign/screens/campaign_screen.h"
#include "display/map_display.h"
#include "display/screens/theme_column.h"
#include "display/theme_display.h"
#include "events/screens/theme_intro_screen.h"
#include "events/sites.h"
#include "events/theme_intro.h"
#include "kit/message_screen.h"
#include "support/ui_driver.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Does nothing unless VARNHOLT_SCREENSHOTS names a directory. The result of save() is dropped, so
// a directory that can't be written to doesn't fail a test.
void Screenshot(QWidget* widget, const char* name) {
    if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
        widget->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QLatin1Char('/') + QLatin1String(name));
}

// Lord 1 (human, current) on a small island of grass in the sea.
void SetUpCampaign(World& w, int32_t scenario) {
    w.scenarioSettings[kScenarioNumberSetting] = scenario;
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            // Land is x and y from 2 to 9, an 8 by 8 square; row and column 1 and everything from
            // 10 on are sea.
            const bool land = x > 1 && x < 10 && y > 1 && y < 10;
            w.field(x, y)[field::kTerrainClass] = land ? 1 : 0;
            // Spreads six grass codes, 200 to 205, without a random draw, so that the map looks
            // the same in each run: field (2, 5) gives 10 % 6 = 4 and so code 204.
            w.field(x, y)[field::kTileCode] = land ? 200 + (x * y) % 6 : 0;
        }
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kCastleX] = w.lords[1][lord::kCastleY] = 4;
    w.lords[1][lord::kGold] = 1200;
    // This 3 and the 2 other troops below are the counts that the column test expects to read in
    // its slots; change them together.
    w.lords[1][lord::kThemeCounter] = 3;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = w.armies[1][army::kY] = 5;
    w.armies[1][army::kMovesLeft] = 4;
    w.armies[1][army::kSoldiers] = 6;
    w.armies[1][army::kOtherTroops] = 2;
    w.currentLord = 1;
}

}  // namespace

class ThemeScreensTest : public QObject {
    Q_OBJECT

private slots:
    void introShowsTheFramesOfItsScenarioAndContinues();
    void columnShowsCountsHoversAndHelps();
};

void ThemeScreensTest::introShowsTheFramesOfItsScenarioAndContinues() {
    QtGame g;
    auto* intro = g.screen<ui::ThemeIntroScreen>(Screen::ThemeIntro);
    // The lambdas below fill these by reference, and the checks wait until both intros are closed,
    // where a failure can still end the test function.
    std::vector<bool> framesOfTwo, framesOfOne;
    QString winning;

    UiDriver driver;
    driver.Then(
        "the intro of scenario 2", [] { return UiDriver::ModalIs("ThemeIntroScreen"); },
        [&] {
            // The frames are read while the intro is open: once it is hidden, isVisible() is false
            // for every child, whatever the scenario had chosen.
            for (int f = 0; f < 3; ++f) framesOfTwo.push_back(intro->frame(f)->isVisible());
            UiDriver::Click(intro, "Continue");
        });
    driver.Start();
    ShowThemeIntro(g.game, 2);

    // The same driver takes a second step and is started again. The same intro screen is reused as
    // well, so this run also shows that frames hidden for scenario 2 come back for scenario 1.
    driver.Then(
        "the intro of scenario 1", [] { return UiDriver::ModalIs("ThemeIntroScreen"); },
        [&] {
            for (int f = 0; f < 3; ++f) framesOfOne.push_back(intro->frame(f)->isVisible());
            winning = intro->winningText();
            Screenshot(intro, "theme_intro.png");
            UiDriver::Click(intro, "Continue");
        });
    driver.Start();
    ShowThemeIntro(g.game, 1);

    QVERIFY(driver.Finished());
    QCOMPARE(framesOfTwo, (std::vector<bool>{false, true, false}));
    QCOMPARE(framesOfOne, (std::vector<bool>{true, true, true}));
    QCOMPARE(winning, QStringLiteral("= Defeat all other lords."));
    // One click for each "Continue", across both intros.
    QCOMPARE(g.clicks, 2);
    QVERIFY(!intro->isVisible());
}

void ThemeScreensTest::columnShowsCountsHoversAndHelps() {
    QtGame g;
    // Scenario 3 decides the texts checked further down, the dwarves in the hint and the dark iron
    // in the help title.
    SetUpCampaign(g.game.world, 3);
    g.game.general.tooltips = false;
    auto* campaign = g.screen<ui::CampaignScreen>(Screen::Campaign);
    auto* column = campaign->findChild<ui::ThemeColumn*>(QStringLiteral("ThemeColumn"));
    QVERIFY(column);
    RedrawMap(g.game, true, false);
    BuildThemeDisplay(g.game);
    // Has to come before the visibility checks, since a child widget counts as visible only while
    // its parents are shown.
    campaign->show();

    QVERIFY(column->troopsSlot()->isVisible());
    QVERIFY(column->tokenSlot()->isVisible());
    QVERIFY(column->armyPicture()->isVisible());
    QCOMPARE(column->troopsCount()->text(), QStringLiteral("2"));
    QCOMPARE(column->tokenCount()->text(), QStringLiteral("3"));
    // The world is changed directly, so the label needs UpdateStatusPanel to pick up the new
    // count. Two digits also show that the text isn't cut to one.
    g.game.world.lords[1][lord::kThemeCounter] = 11;
    UpdateStatusPanel(g.game);
    QCOMPARE(column->tokenCount()->text(), QStringLiteral("11"));

    // With the tool-tips off, the mouse over a slot shows nothing.
    auto* hoverPanel = campaign->findChild<QLabel*>(QStringLiteral("HoverPanel"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the panel can be checked at once, with no
    // wait for the event loop.
    QApplication::sendEvent(column->tokenSlot(), &enter);
    QApplication::sendEvent(column->tokenSlot(), &move);
    QVERIFY(!hoverPanel->isVisible());
    g.game.general.tooltips = true;
    // A hint starts at the mouse's first movement over the slot, not at its mere arrival.
    QApplication::sendEvent(column->troopsSlot(), &enter);
    QVERIFY(!hoverPanel->isVisible());
    QApplication::sendEvent(column->troopsSlot(), &move);
    QVERIFY(hoverPanel->isVisible());
    // The geometry is relative to the panel's parent widget, not to the slot or to the mouse
    // position in the events.
    QCOMPARE(hoverPanel->geometry().topLeft(), QPoint(560, 355));
    QCOMPARE(hoverPanel->text(), QStringLiteral("Dwarves are strong melee fighters (for more info right-click)."));
    Screenshot(campaign, "theme_column.png");

    QString helpTitle;
    UiDriver driver;
    driver.Then(
        "the help of the token slot", [] { return UiDriver::ModalIs("HelpMessage"); },
        [&] {
            // The cast is unchecked; it relies on the step's condition having matched
            // "HelpMessage" by name.
            helpTitle = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Start();
    // Off again, to show that the right-click help doesn't depend on the tool-tips setting.
    g.game.general.tooltips = false;
    QTest::mousePress(column->tokenSlot(), Qt::RightButton);
    // Keeps the event loop running until the driver is through or the time is up, so the check
    // holds whether the help opens during the press or after it.
    QTRY_VERIFY(driver.Finished());
    QCOMPARE(helpTitle, QStringLiteral("Help mode: Dark iron"));

    // Scenario 10 has no theme column.
    g.game.world.scenarioSettings[kScenarioNumberSetting] = 10;
    BuildThemeDisplay(g.game);
    // The campaign screen is still shown here, so a false answer comes from the column's own
    // widgets and not from a hidden parent. That is why hide() is the last call.
    QVERIFY(!column->troopsSlot()->isVisible());
    QVERIFY(!column->tokenSlot()->isVisible());
    QVERIFY(!column->armyPicture()->isVisible());
    campaign->hide();
}

QTEST_MAIN(ThemeScreensTest)
#include "theme_screens_test.moc"
