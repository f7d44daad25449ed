// The lord status report as the cheat menu opens it: shown without blocking, filled for the green
// lord, following the lord selector (an eliminated lord is refused) and every computer step.

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "ai/computer_turn.h"
#include "display/screens/lord_status_screen.h"
#include "display/status_report.h"
#include "core/properties.h"
#include "support/ui_driver.h"

using namespace varnholt;
using varnholt::testing::QtGame;

namespace {

QString LabelText(QWidget* screen, const char* name) {
    auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

void SetUpLords(World& w) {
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    const int castles[5][2] = {{0, 0}, {2, 2}, {9, 2}, {2, 9}, {9, 9}};
    for (int l = 1; l <= kLordCount; ++l) {
        w.lords[l][lord::kInPlay] = 1;
        w.lords[l][lord::kController] = lord::kComputer;
        w.lords[l][lord::kCastleX] = castles[l][0];
        w.lords[l][lord::kCastleY] = castles[l][1];
        w.lords[l][lord::kCastleRange] = 5;
        w.field(castles[l][0], castles[l][1])[field::kOwner] = l;
        w.armies[l][army::kInPlay] = 1;
        w.armies[l][army::kX] = castles[l][0];
        w.armies[l][army::kY] = castles[l][1];
        w.factionNames[static_cast<std::size_t>(l)] = "House " + std::to_string(l);
        w.heroNames.set(l, kHeroRecord, "Sir " + std::to_string(l));
        w.lords[l][lord::kHeroLevel] = 1;
    }
    w.lords[3][lord::kInPlay] = 0;
}

}  // namespace

class LordStatusScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensForGreenFollowsSelectorAndSteps();
};

void LordStatusScreenTest::opensForGreenFollowsSelectorAndSteps() {
    QtGame g;
    World& w = g.game.world;
    SetUpLords(w);
    w.lords[2][lord::kGold] = 4321;
    w.lords[2][lord::kWalls] = 1;
    w.lords[2][lord::kComputerStrategy] = 45;
    w.lords[2][lord::kBuildingGoal] = 3;
    auto* screen = g.screen<ui::TFAIStatusScreen>(Screen::TFAIStatusScreen);

    ShowStatusReport(g.game);
    QVERIFY(screen->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(screen->lordSelector()->currentText(), QStringLiteral("Green player"));
    QCOMPARE(LabelText(screen, "FactionName"), QStringLiteral("House 2"));
    QCOMPARE(LabelText(screen, "Building2"), QStringLiteral("Walls: Yes"));
    QCOMPARE(LabelText(screen, "AdvisorLine"),
             QStringLiteral("\"We can attack the enemy castle (red) and should do so!\""));
    if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
        screen->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QStringLiteral("/lord_status.png"));

    // The red lord is out of play: the selector goes back to green.
    screen->lordSelector()->setCurrentIndex(2);
    emit screen->lordSelector()->activated(2);
    QCOMPARE(screen->lordSelector()->currentText(), QStringLiteral("Green player"));
    QCOMPARE(LabelText(screen, "FactionName"), QStringLiteral("House 2"));

    screen->lordSelector()->setCurrentIndex(3);
    emit screen->lordSelector()->activated(3);
    QCOMPARE(LabelText(screen, "FactionName"), QStringLiteral("House 4"));

    // A computer step refreshes the open report with its destination.
    w.currentLord = 4;
    w.armies[4][army::kMovesLeft] = 4;
    w.spawns[1][spawn::kActive] = 1;
    w.spawns[1][spawn::kKind] = 1;
    w.spawns[1][spawn::kX] = 9;
    w.spawns[1][spawn::kY] = 8;
    ComputerTurnStep(g.game);
    QCOMPARE(LabelText(screen, "DestinationLine"), QStringLiteral("9, 8 (4000)"));
    QCOMPARE(LabelText(screen, "AdvisorLine"), QStringLiteral("\"We have no walls yet - build walls now!\""));

    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(LordStatusScreenTest)
#include "lord_status_screen_test.moc"
