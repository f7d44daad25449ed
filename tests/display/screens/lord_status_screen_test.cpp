// The lord status report as the cheat menu opens it: over the cheat menu, filled for the green lord,
// following the lord selector (an eliminated lord is refused) and every computer step, and closed by
// its Close button or Escape without touching the screens under it.

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "ai/computer_turn.h"
#include "display/screens/lord_status_screen.h"
#include "display/status_report.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;

namespace {

// A label that is not found yields a text with its name instead of a null dereference, so the
// comparison that uses it fails and says which label is absent.
QString LabelText(QWidget* screen, const char* name) {
    auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Gives four computer lords a castle on a field they own, an army standing on it, names and a hero
// of level 1. The names carry the lord's number, so a label such as "House 4" shows whose data
// fills the report.
void SetUpLords(World& w) {
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) w.field(x, y)[field::kTerrainClass] = 1;
    // Row 0 is a filler, since lords count from 1 and index this table directly.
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
    // Lord 3 keeps its castle and names and only loses this flag, so the selector's refusal rests
    // on the flag alone.
    w.lords[3][lord::kInPlay] = 0;
}

}  // namespace

class LordStatusScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensOverTheCheatMenuFollowsSelectorAndStepsAndCloses();
};

// The steps store what they see and the checks come after the cheat menu has closed, because a
// failing QCOMPARE returns only from the function it stands in: inside a lambda it would leave the
// screens open.
void LordStatusScreenTest::opensOverTheCheatMenuFollowsSelectorAndStepsAndCloses() {
    using varnholt::testing::UiDriver;
    QtGame g;
    World& w = g.game.world;
    SetUpLords(w);
    w.lords[2][lord::kGold] = 4321;
    // Lord 2 has walls and lord 4 is given none, which is why the advice turns to walls once lord
    // 4 has taken its step.
    w.lords[2][lord::kWalls] = 1;
    w.lords[2][lord::kComputerStrategy] = 45;
    // Makes lord 3 the target of strategy 45, hence "(red)" in the expected advice.
    w.lords[2][lord::kBuildingGoal] = 3;
    auto* screen = g.screen<ui::LordStatusScreen>(Screen::LordStatus);
    auto openReport = [] { UiDriver::Click(UiDriver::Modal(), "LordStatus"); };

    QString selectorAtOpen, factionAtOpen, wallsAtOpen, advisorAtOpen, afterRefusedLord, afterBlueLord, destination,
        advisorAfterStep;
    bool closedByButton = false, closedByEscape = false, cheatsStillOpen = false;
    UiDriver d;
    d.Then(
        "the cheat menu", [] { return UiDriver::ModalIs("CheatsScreen"); }, openReport);
    d.Then(
        "the report over it", [] { return UiDriver::ModalIs("LordStatusScreen"); },
        [&] {
            selectorAtOpen = screen->lordSelector()->currentText();
            factionAtOpen = LabelText(screen, "FactionName");
            wallsAtOpen = LabelText(screen, "Building2");
            advisorAtOpen = LabelText(screen, "AdvisorLine");
            if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
                screen->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QStringLiteral("/lord_status.png"));
            // The red lord is out of play: the selector goes back to green.
            screen->lordSelector()->setCurrentIndex(2);
            // Qt sends activated for a choice by the user, not for setCurrentIndex, so the test
            // emits it. Indexes start at 0: index 2 is lord 3 and index 3 is lord 4.
            emit screen->lordSelector()->activated(2);
            afterRefusedLord = LabelText(screen, "FactionName") + "/" + screen->lordSelector()->currentText();
            screen->lordSelector()->setCurrentIndex(3);
            emit screen->lordSelector()->activated(3);
            afterBlueLord = LabelText(screen, "FactionName");
            // A computer step refreshes the open report with its destination.
            w.currentLord = 4;
            w.armies[4][army::kMovesLeft] = 4;
            // The spawn at 9, 8 lies one field from lord 4's army at 9, 9 and becomes the
            // destination on the report.
            w.spawns[1][spawn::kActive] = 1;
            w.spawns[1][spawn::kKind] = 1;
            w.spawns[1][spawn::kX] = 9;
            w.spawns[1][spawn::kY] = 8;
            ComputerTurnStep(g.game);
            // Both labels are read without selecting the lord again, so their new text comes from
            // the step itself.
            destination = LabelText(screen, "DestinationLine");
            advisorAfterStep = LabelText(screen, "AdvisorLine");
            UiDriver::Click(screen, "Close");
        });
    d.Then(
        "the cheat menu again", [] { return UiDriver::ModalIs("CheatsScreen"); },
        [&] {
            closedByButton = !screen->isVisible();
            // The cheat menu is the modal screen again, so the same click opens the report a
            // second time, now to be closed by Escape.
            openReport();
        });
    d.Then(
        "the report again", [] { return UiDriver::ModalIs("LordStatusScreen"); },
        [&] { QTest::keyClick(screen, Qt::Key_Escape); });
    d.Then(
        "Escape closed the report alone", [] { return UiDriver::ModalIs("CheatsScreen"); },
        [&] {
            closedByEscape = !screen->isVisible();
            cheatsStillOpen = UiDriver::Modal()->isVisible();
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    // Must come before ShowModal, which returns only after the last step has left the cheat menu.
    d.Start();
    g.port.ShowModal(Screen::Cheats);

    // Checked first, because a step that was never reached leaves the values below at their empty
    // defaults.
    QVERIFY2(d.Finished(), d.Stuck().c_str());
    QCOMPARE(selectorAtOpen, QStringLiteral("Green player"));
    QCOMPARE(factionAtOpen, QStringLiteral("House 2"));
    QCOMPARE(wallsAtOpen, QStringLiteral("Walls: Yes"));
    QCOMPARE(advisorAtOpen, QStringLiteral("\"We can attack the enemy castle (red) and should do so!\""));
    QCOMPARE(afterRefusedLord, QStringLiteral("House 2/Green player"));
    QCOMPARE(afterBlueLord, QStringLiteral("House 4"));
    QCOMPARE(destination, QStringLiteral("9, 8 (4000)"));
    QCOMPARE(advisorAfterStep, QStringLiteral("\"We have no walls yet - build walls now!\""));
    QVERIFY(closedByButton);
    QVERIFY(closedByEscape);
    QVERIFY(cheatsStillOpen);
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(LordStatusScreenTest)
#include "lord_status_screen_test.moc"
