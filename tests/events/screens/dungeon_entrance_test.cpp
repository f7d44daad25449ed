// The dungeon entrance as the player meets it: the question, and the hidden corner trigger that
// takes the reward without entering (here with a level for the hero).

#include <QLabel>
#include <QTest>

#include "events/spawns.h"
#include "kit/two_choice_message.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

class DungeonEntranceTest : public QObject {
    Q_OBJECT

private slots:
    void cornerTriggerTakesTheRewardWithoutEntering();
};

void DungeonEntranceTest::cornerTriggerTakesTheRewardWithoutEntering() {
    QtGame g;
    // A reference into the game's own world, so the values set here are what EnterSpawnField works
    // on and the checks at the end read its results.
    World& w = g.game.world;
    w.currentLord = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kDifficulty] = 10;
    // The army has to stand on the entrance's own field, here (6, 7), for EnterSpawnField to find
    // spawn 2, so the two pairs of coordinates change together.
    w.armies[1][army::kX] = 6;
    w.armies[1][army::kY] = 7;
    Record& entrance = w.spawns[2];
    entrance[spawn::kActive] = 1;
    entrance[spawn::kKind] = kDungeonSpawn;
    entrance[spawn::kX] = 6;
    entrance[spawn::kY] = 7;
    entrance[spawn::kTurnsLeft] = 5;

    UiDriver driver;
    // The steps are queued in the order the dialogs open, and before EnterSpawnField, which goes
    // through the whole chain before it returns.
    driver.Then(
        "the dungeon question", [] { return UiDriver::ModalIs("TwoChoiceMessage"); },
        [] {
            QWidget* dialog = UiDriver::Modal();
            QTest::mouseDClick(dialog, Qt::LeftButton, {}, QPoint(300, 200));  // elsewhere: nothing
            // The dialog must survive the first double-click. A failing QVERIFY in here leaves
            // only the lambda, not the test function.
            QVERIFY(UiDriver::ModalIs("TwoChoiceMessage"));
            QTest::mouseDClick(dialog, Qt::LeftButton, {}, ui::TwoChoiceMessage::HiddenTrigger().center());
        });
    driver.Then(
        "the cheat question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    // With this seed the reward also raises the hero a level.
    QString newLevel;
    driver.Then(
        "the level-up", [] { return UiDriver::ModalIs("LevelUpScreen"); },
        [&] {
            // The label is read before "Continue" is clicked, while the screen is still the
            // current modal one.
            newLevel = UiDriver::Modal()->findChild<QLabel*>(QStringLiteral("NewLevel"))->text();
            UiDriver::Click(UiDriver::Modal(), "Continue");
        });
    driver.Start();
    EnterSpawnField(g.game);
    QVERIFY(driver.Finished());
    QCOMPARE(entrance[spawn::kActive], 0);
    // Part of the reward is rolled, so the gold is checked against a lower bound instead of an
    // exact sum.
    QVERIFY(w.lords[1][lord::kGold] >= 250);
    QCOMPARE(w.lords[1][lord::kHonor], 2);
    QCOMPARE(newLevel, QStringLiteral("1"));
    QCOMPARE(w.lords[1][lord::kHeroLevel], 1);
}

QTEST_MAIN(DungeonEntranceTest)
#include "dungeon_entrance_test.moc"
