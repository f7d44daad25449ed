// A dungeon run on the real screens, as a player plays it: the entrance hands over to the wait
// screen, the floor appears, the hero walks room by room, fights whatever waits there (the fight's
// clocks also fired by hand), answers the treasure and the room events as they come, asks for help, and
// leaves with the gold.

#include <QImage>
#include <QLabel>
#include <QTest>

#include "dungeon/dungeon_entry.h"
#include "dungeon/screens/dungeon_screen.h"
#include "hero/screens/gold_treasure_screen.h"
#include "hero/screens/item_treasure_screen.h"
#include "kit/message_screen.h"
#include "program/timers.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;

class DungeonRunTest : public QObject {
    Q_OBJECT

private slots:
    void enterWalkFightAndLeave();
};

namespace {

void PrepareWorld(World& w) {
    w.currentLord = 1;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kGold] = 50;
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 5;
    w.armies[1][army::kY] = 5;
    w.armies[1][army::kMovesLeft] = 3;
    // The entrance next to the army.
    w.spawns[1][spawn::kActive] = 1;
    w.spawns[1][spawn::kKind] = 4;
    w.spawns[1][spawn::kX] = 6;
    w.spawns[1][spawn::kY] = 5;
    Record& h = w.hero(1);
    h[hero::kAlive] = 1;
    h[hero::kPortrait] = 1;
    h[hero::kLevel] = 1;
    h[hero::kExperienceNeeded] = 400;
    // Sturdy enough that the real fight clocks, which strike beside the hand-fired ones and more
    // often on a busy machine, do not kill the hero before the run is done.
    h[hero::kBaseHealth] = h[hero::kHealth] = 250;
    w.heroNames.set(1, kHeroRecord, "Sir Arthur");
    for (int m = 1; m <= 3; ++m) {
        w.monsters[m][monster::kPresent] = 1;
        w.monsters[m][monster::kLevel] = 1;
        w.monsters[m][monster::kEncounterClass] = 2;
        w.monsterTexts.set(m, monster::kNameText, "Orc");
        w.monsterTexts.set(m, monster::kPictureText, "m1_orc");
    }
}

}  // namespace

void DungeonRunTest::enterWalkFightAndLeave() {
    QtGame g;
    Game& game = g.game;
    World& w = game.world;
    PrepareWorld(w);
    auto* dungeon = g.screen<ui::DungeonScreen>(Screen::Dungeon);

    QStringList titles;
    bool waitScreenSeen = false, helpAsked = false, fought = false, shotTaken = false, floorShot = false,
         leaving = false;
    int heroActions = 0;
    QStringList doubleCaptions;
    bool attacksLookAlike = true;
    bool pending = false;
    int treasuresTaken = 0;
    int32_t goldCarriedOut = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(15);
    auto act = [&](std::function<void()> action) {
        pending = true;
        QTimer::singleShot(0, [&pending, action] {
            pending = false;
            action();
        });
    };
    // A run that never ends fails the test instead of hanging it: whatever is open closes.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        poll.stop();
        while (QWidget* m = QApplication::activeModalWidget()) {
            m->hide();
            if (auto* s = qobject_cast<ui::ScreenBase*>(m)) emit s->Closed();
        }
    });
    watchdog.start(60000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pending) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        const QString name = modal->objectName();
        if (name == QLatin1String("WaitMessage")) {
            waitScreenSeen = true;
            return;
        }
        if (auto* message = qobject_cast<ui::MessageScreen*>(modal)) {
            titles << message->titleText();
            // A room event may grey out one of its two answers: the first one open is taken.
            int number = 1;
            while (!message->button(number)->isEnabled()) ++number;
            act([message, number] { QTest::mouseClick(message->button(number), Qt::LeftButton); });
            return;
        }
        if (qobject_cast<ui::GoldTreasureScreen*>(modal)) {
            ++treasuresTaken;
            act([modal] { testing::UiDriver::Click(modal, "ContinueButton"); });
            return;
        }
        if (qobject_cast<ui::ItemTreasureScreen*>(modal)) {
            // A found item is sold: its price goes into the gold the hero carries.
            ++treasuresTaken;
            act([modal] { testing::UiDriver::Click(modal, "SellButton"); });
            return;
        }
        if (name == QLatin1String("LevelUpScreen")) {
            act([modal] { testing::UiDriver::Click(modal, "Continue"); });
            return;
        }
        if (modal != dungeon || !dungeon->isVisible()) return;
        if (!helpAsked) {
            helpAsked = true;
            auto* eat = dungeon->findChild<QWidget*>(QStringLiteral("Eat"));
            act([eat] { QTest::mouseClick(eat, Qt::RightButton); });
            return;
        }
        auto* combat = dungeon->findChild<QWidget*>(QStringLiteral("CombatPanel"));
        if (combat->isVisible()) {
            if (!fought) {
                // Each action is a picture button with its name once, below it, never on it too.
                for (const char* action : {"Thrust", "Slash", "Smash", "Strike", "Heal", "Retreat"}) {
                    auto* button = combat->findChild<QPushButton*>(QString::fromLatin1(action));
                    if (!button->text().isEmpty()) doubleCaptions << action;
                    int named = 0;
                    for (auto* label : combat->findChildren<QLabel*>()) named += label->text() == QLatin1String(action);
                    if (named != 1) doubleCaptions << action;
                }
                const QImage thrust = combat->findChild<QPushButton*>(QStringLiteral("Thrust"))->grab().toImage();
                const QImage slash = combat->findChild<QPushButton*>(QStringLiteral("Slash"))->grab().toImage();
                attacksLookAlike = thrust == slash;
            }
            fought = true;
            if (!shotTaken && heroActions == 2) {
                shotTaken = true;
                dungeon->grab().save(QStringLiteral("/tmp/varnholt_dungeon_fight.png"));
            }
            auto* smash = dungeon->findChild<QPushButton*>(QStringLiteral("Smash"));
            if (smash->isEnabled()) {
                ++heroActions;
                act([smash] { QTest::mouseClick(smash, Qt::LeftButton); });
            } else {
                // The fight's clocks by hand: the cooldown runs out, and now and then the opponent strikes.
                // A tick may end the fight with a message, so it runs apart from this poll too.
                const bool blow = heroActions % 3 == 0;
                act([&game, blow] {
                    HandleTick(game, TimerId::FightCooldown);
                    if (blow) HandleTick(game, TimerId::OpponentBlow);
                });
            }
            return;
        }
        // The real fight clocks run beside the hand-fired ones and draw from the same random numbers,
        // so on a busy machine the rooms' contents differ: walk on until a fight and a treasure were met.
        if (w.dungeonSteps < 2 || ((!fought || treasuresTaken == 0) && w.dungeonSteps < 30)) {
            if (w.dungeonSteps >= 1 && !floorShot) {
                floorShot = true;
                dungeon->grab().save(QStringLiteral("/tmp/varnholt_dungeon_floor.png"));
            }
            // Prefer a room not yet seen.
            QWidget* target = nullptr;
            const Record& h = w.hero(1);
            const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
            const char* names[] = {"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"};
            for (int d = 0; d < 4; ++d) {
                auto* field = dungeon->findChild<QWidget*>(QString::fromLatin1(names[d]));
                if (!field->isVisible()) continue;
                if (!target || w.roomValue(h[hero::kColumn] + dx[d], h[hero::kRow] + dy[d], room::kExplored) == 0)
                    target = field;
            }
            if (target) act([target] { QTest::mouseClick(target, Qt::LeftButton); });
            return;
        }
        if (!leaving) {
            leaving = true;
            goldCarriedOut = w.hero(1)[hero::kDungeonGold];
            auto* leave = dungeon->findChild<QPushButton*>(QStringLiteral("Leave"));
            act([leave] { QTest::mouseClick(leave, Qt::LeftButton); });
        }
    });
    poll.start();

    // The map's entrance question has been answered: the hero goes in.
    bool finished = false;
    QTimer::singleShot(0, [&] {
        EnterDungeon(game);
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 70000);
    poll.stop();

    QVERIFY(clock.elapsed() < 60000);
    QVERIFY(waitScreenSeen);
    QVERIFY(titles.contains(QStringLiteral("Help mode: Eat food")));
    QVERIFY2(fought, "no monster met in thirty rooms");
    QVERIFY2(doubleCaptions.isEmpty(), qPrintable(doubleCaptions.join(QLatin1Char(' '))));
    QVERIFY(!attacksLookAlike);
    QVERIFY(titles.contains(QStringLiteral("Enemy slain!")));
    QVERIFY(w.dungeonSteps >= 2);
    QCOMPARE(w.dungeonActive, 0);
    QVERIFY(!w.inDungeon);
    QVERIFY(!dungeon->isVisible());
    QCOMPARE(w.armies[1][army::kMovesLeft], 0);
    // Left or cleared: either way the lord holds what the hero carried out.
    QCOMPARE(w.hero(1)[hero::kDungeonGold], 0);
    QVERIFY2(treasuresTaken >= 1, qPrintable(QStringLiteral("no treasure screen answered; steps %1, titles: %2")
                                                 .arg(w.dungeonSteps)
                                                 .arg(titles.join(QLatin1String(" / ")))));
    QVERIFY(goldCarriedOut >= 50);
    QCOMPARE(w.lords[1][lord::kGold], goldCarriedOut);
    QVERIFY(titles.contains(QStringLiteral("Leave")) || titles.contains(QStringLiteral("Dungeon cleared!")));
}

QTEST_MAIN(DungeonRunTest)
#include "dungeon_run_test.moc"
