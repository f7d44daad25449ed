// A whole battle fought through the campaign screen's battle panel, the clocks fired by hand: the
// start paused, a command with its hourglasses, an enemy round, pause, the army display over a coat
// of arms, the editor changing an order, and the victory with the survivors written back.

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "battle/battle_start.h"
#include "battle/screens/battle_commands_screen.h"
#include "campaign/screens/campaign_screen.h"
#include "kit/message_screen.h"
#include "program/timers.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Lord 1 (human) with 7 soldier battalions on open land meets a neutral band of 3 orcish soldiers.
void SetUpWorld(World& w) {
    w.unitStats[1][kUnitAttack] = 6;
    w.unitStats[1][kUnitHitPoints] = 10;
    constexpr int kCommands[3][3] = {{1, 3, 1}, {1, 2, 1}, {3, 3, 3}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            w.playerCommands[row][column] = kCommands[row - 1][column - 1];
            w.computerCommands[row][column] = kCommands[row - 1][column - 1];
        }
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kCastleX] = w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = w.armies[1][army::kY] = 5;
    w.armies[1][army::kMovesLeft] = 2;
    w.armies[1][army::kSoldiers] = 7;
    w.armies[0][army::kX] = w.armies[0][army::kY] = -1;
    w.armies[0][army::kSoldiers] = 3;
    w.enemySide.neutralPicture = 2;
    w.enemySide.eventSite = 0;
    w.currentLord = 1;
}

// The real clocks are held: the test fires every tick itself.
void HoldClocks(QtGame& g) {
    for (TimerId t : {TimerId::EnemyClock, TimerId::CommandDelay, TimerId::PlayerLogoFlash, TimerId::EnemyLogoFlash})
        g.port.StopTimer(t);
}

void Fire(QtGame& g, TimerId timer, int ticks) {
    for (int i = 0; i < ticks; ++i) HandleTick(g.game, timer);
}

QString PictureOf(QWidget* panel, const char* name) {
    return panel->findChild<QLabel*>(QString::fromLatin1(name))->property("picture").toString();
}

void AnswerNextMessage(UiDriver& driver, const char* what, QString* title) {
    driver.Then(
        what, [] { return UiDriver::ModalIs("PictureMessage"); },
        [title] {
            if (title) *title = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Start();
}

}  // namespace

class BattlePanelTest : public QObject {
    Q_OBJECT

private slots:
    void fightsABattleThroughThePanel();
};

void BattlePanelTest::fightsABattleThroughThePanel() {
    QtGame g;
    g.game.tutorial.running = false;
    g.game.general.tooltips = false;
    World& w = g.game.world;
    SetUpWorld(w);
    auto* campaign = g.screen<ui::CampaignScreen>(Screen::Campaign);
    campaign->show();
    QWidget* panel = campaign->battlePanel();
    auto button = [panel](const char* name) { return panel->findChild<QPushButton*>(QString::fromLatin1(name)); };

    QString title;
    UiDriver start;
    AnswerNextMessage(start, "the battle message", &title);
    StartBattle(g.game, 1, 0);
    QVERIFY(start.Finished());
    QCOMPARE(title, QStringLiteral("A battle!"));
    HoldClocks(g);
    QVERIFY(panel->isVisible());
    QCOMPARE(PictureOf(panel, "PausePicture"), QStringLiteral("m1_pause_g.jpg"));
    auto pauseEngaged = [&] { return static_cast<ui::FlatButton*>(button("Pause"))->engaged(); };
    QVERIFY2(pauseEngaged(), "the battle starts paused, and the Pause button shows it");
    QCOMPARE(PictureOf(panel, "EnemyLogo"), QStringLiteral("m1_orc.jpg"));
    QCOMPARE(PictureOf(panel, "PlayerHealth"), QStringLiteral("Health9.jpg"));
    QVERIFY(panel->findChild<QWidget*>(QStringLiteral("HeroicChains"))->isVisible() != button("Retreat")->isVisible());

    // A command strikes: one battalion falls, the buttons wait under the hourglasses.
    QTest::mouseClick(button("Attack"), Qt::LeftButton);
    HoldClocks(g);
    QCOMPARE(w.enemySide.counts[1], 2);
    QVERIFY(!button("Attack")->isEnabled());
    QVERIFY(panel->findChild<QLabel*>(QStringLiteral("Hourglass1"))->isVisible());
    QCOMPARE(PictureOf(panel, "PausePicture"), QStringLiteral("m1_pause.jpg"));
    QVERIFY(!pauseEngaged());
    Fire(g, TimerId::CommandDelay, 10);
    QVERIFY(button("Attack")->isEnabled());
    QVERIFY(!panel->findChild<QLabel*>(QStringLiteral("Hourglass1"))->isVisible());

    // Ten running ticks of the enemy clock: the enemy strikes back.
    Fire(g, TimerId::EnemyClock, 10);
    HoldClocks(g);
    QCOMPARE(w.playerSide.counts[1], 6);
    QCOMPARE(campaign->findChild<QLabel*>(QStringLiteral("Soldiers"))->text(), QStringLiteral("6"));

    // Pause stops the clock.
    QTest::mouseClick(button("Pause"), Qt::LeftButton);
    QVERIFY(!g.port.TimerRunning(TimerId::EnemyClock));
    QCOMPARE(PictureOf(panel, "PausePicture"), QStringLiteral("m1_pause_g.jpg"));
    QVERIFY(pauseEngaged());
    if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
        campaign->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QStringLiteral("/battle_paused.png"));

    // Over the enemy's coat of arms the army display shows its numbers once the mouse moves there;
    // the logo coming under a resting mouse is not enough.
    QWidget* enemyLogo = panel->findChild<QWidget*>(QStringLiteral("EnemyLogo"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(enemyLogo, &enter);
    auto* display = static_cast<ui::BattlePanel*>(panel)->armyDisplay();
    QVERIFY(!display->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), enemyLogo->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(enemyLogo, &move);
    QVERIFY(display->isVisible());
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("ArmyCount1"))->text(), QStringLiteral("2"));
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("ArmyCommand"))->text(), QStringLiteral("Attack"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(enemyLogo, &leave);
    QVERIFY(!display->isVisible());

    // The editor changes the Flank command's melee order at once.
    UiDriver editor;
    editor.Then(
        "the command editor", [] { return UiDriver::ModalIs("CommandEditorScreen"); },
        [] {
            QWidget* screen = UiDriver::Modal();
            UiDriver::Click(screen, "Flank");
            auto* melee = screen->findChild<QComboBox*>(QStringLiteral("Melee"));
            melee->setCurrentIndex(1);
            emit melee->activated(1);
            UiDriver::Click(screen, "Continue");
        });
    editor.Start();
    QTest::mouseClick(button("Modify"), Qt::LeftButton);
    QVERIFY(editor.Finished());
    QCOMPARE(w.playerCommands[2][1], 3);

    // Two more commands win the battle.
    QTest::mouseClick(button("Attack"), Qt::LeftButton);
    HoldClocks(g);
    QCOMPARE(w.enemySide.counts[1], 1);
    Fire(g, TimerId::CommandDelay, 10);
    UiDriver end;
    AnswerNextMessage(end, "the victory", &title);
    QTest::mouseClick(button("Attack"), Qt::LeftButton);
    QVERIFY(end.Finished());
    QCOMPARE(title, QStringLiteral("Victory!"));
    QVERIFY(!panel->isVisible());
    QVERIFY(!g.game.battlePanelShowing);
    QCOMPARE(w.armies[1][army::kSoldiers], 6);
    QCOMPARE(w.armies[0][army::kSoldiers], 0);
    QCOMPARE(w.field(5, 5)[field::kOwner], 1);
    QVERIFY(!g.port.TimerRunning(TimerId::EnemyClock));
    campaign->hide();
}

QTEST_MAIN(BattlePanelTest)
#include "battle_panel_test.moc"
