// The program as a player meets it: start-up into the main menu, the tutorial greeting, a refused
// new game, the credits, and Quit ending the program with the progress file written; only the
// screens it showed were made.

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "kit/message_screen.h"
#include "program/program_start.h"
#include "program/screens/background_window.h"
#include "program/screens/main_menu_screen.h"
#include "support/ui_driver.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

// Plays two short sessions on the program's screens through a scripted driver. Each test queues
// steps, a condition on the modal window paired with an action, and starts the driver before
// entering a call that blocks while the screens run. The actions copy what they see into locals
// captured by reference, and the checks read those locals and the game state once the call has
// returned.
class ProgramFlowTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartGreetsRefusesAndQuits();
    void cancelledScenarioChoiceShowsTheMenuAgain();
};

void ProgramFlowTest::firstStartGreetsRefusesAndQuits() {
    QtGame g;
    auto* menu = g.screen<ui::MainMenuScreen>(Screen::MainMenu);
    bool tutorialPanelShown = false;
    QString refusal;
    bool creditsOpened = false;

    UiDriver driver;
    driver.Then(
        "the intro", [] { return UiDriver::ModalIs("IntroScreen"); },
        [] { QTest::mouseClick(UiDriver::Modal(), Qt::LeftButton); });
    driver.Then(
        "the main menu", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] {
            // Read before the click: by the final checks the menu is hidden, and a child of a
            // hidden window reports itself invisible too.
            tutorialPanelShown = menu->tutorialPanel()->isVisible();
            UiDriver::Click(menu, "NewGame");
        });
    driver.Then(
        "the refusal", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [&] {
            // The unchecked cast relies on this step's condition having matched NoticeMessage. The
            // text is copied before Button1 closes the notice.
            refusal = static_cast<ui::MessageScreen*>(UiDriver::Modal())->bodyText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Then(
        "the menu again", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] { UiDriver::Click(menu, "Credits"); });
    driver.Then(
        "the credits", [] { return UiDriver::ModalIs("CreditsScreen"); },
        [&] {
            creditsOpened = true;
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    driver.Then(
        "the menu after the credits", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] { UiDriver::Click(menu, "Quit"); });
    // Started ahead of exec(), which does not return until the Quit step has ended the event loop.
    driver.Start();

    g.registry.background().show();
    const int exitCode = QCoreApplication::exec();

    QVERIFY(driver.Finished());
    QCOMPARE(exitCode, 0);
    QVERIFY(tutorialPanelShown);
    QCOMPARE(refusal, QString::fromLatin1("Sorry, during the tutorial this is not possible. If you wish to start a new "
                                          "game on your own please EXIT the tutorial first."));
    QVERIFY(creditsOpened);
    QVERIFY(!menu->isVisible());
    QFile file(QString::fromStdString((g.home.path() / "GeneralData.int").string()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The explicit length 24 is needed because the data holds zero bytes; without it QByteArray
    // would stop at the first one and keep a single byte.
    QCOMPARE(file.readAll(), QByteArray("\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0", 24));
    QVERIFY(g.clicks >= 4);

    // Screens are made as they are first shown: the ones this session opened exist, the rest never
    // cost the start-up anything.
    for (const Screen shown : {Screen::Intro, Screen::Notice, Screen::Credits}) QVERIFY(g.registry.made(shown));
    for (const Screen unopened : {Screen::Campaign, Screen::CommandEditor, Screen::SaveLoad})
        QVERIFY(!g.registry.made(unopened));
}

void ProgramFlowTest::cancelledScenarioChoiceShowsTheMenuAgain() {
    QtGame g;
    // With the tutorial running, a new game ends in the refusal notice, as in the test above, and
    // the scenario choice would not open.
    g.game.tutorial.running = false;
    auto* menu = g.screen<ui::MainMenuScreen>(Screen::MainMenu);
    bool menuHidden = false;
    UiDriver driver;
    driver.Then(
        "the scenario choice", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            // Sampled while the choice is open, since the menu is visible again by the time the
            // checks run.
            menuHidden = !menu->isVisible();
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    driver.Start();
    menu->show();
    // Returns only after the choice is closed, so the driver must already be running to click
    // Back.
    MainMenuNewGame(g.game);
    QVERIFY(driver.Finished());
    QVERIFY(menuHidden);
    QVERIFY(menu->isVisible());
    QVERIFY(!g.game.world.moduleLoaded());
}

QTEST_MAIN(ProgramFlowTest)
#include "program_flow_test.moc"
