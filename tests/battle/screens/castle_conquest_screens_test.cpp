// The last enemy castle conquered on the real screens: the battle won through the battle panel, the
// assault duel fought on the dungeon screen with its attack buttons, the game-over screen and the
// unlock notices, and the progress read back as by the next start of the program.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "battle/battle_start.h"
#include "campaign/screens/campaign_screen.h"
#include "context/general_data.h"
#include "kit/message_screen.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Lord 1 (human) stands with a strong army before the castle of lord 2, the last computer lord,
// which holds a single soldier battalion.
void SetUpWorld(World& w) {
    for (int type = 1; type <= 10; ++type) {
        w.unitStats[static_cast<std::size_t>(type)][kUnitAttack] = 8;
        w.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = 10;
    }
    constexpr int kCommands[3][3] = {{1, 3, 1}, {1, 2, 1}, {3, 3, 3}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            w.playerCommands[row][column] = kCommands[row - 1][column - 1];
            w.computerCommands[row][column] = kCommands[row - 1][column - 1];
        }
    for (int l : {1, 2}) {
        w.lords[l][lord::kInPlay] = 1;
        w.armies[l][army::kInPlay] = 1;
        w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
        w.lords[l][lord::kDifficulty] = 1;
        w.lords[l][lord::kCastleX] = w.lords[l][lord::kCastleY] = l == 1 ? 2 : 9;
        w.armies[l][army::kX] = w.armies[l][army::kY] = 9;
    }
    w.field(2, 2)[field::kOwner] = 1;
    w.field(9, 9)[field::kOwner] = 2;
    w.factionNames[2] = "House of Dawson";
    w.heroNames.set(2, kHeroRecord, "Ser Quint");
    w.lords[2][lord::kHeroLevel] = 1;
    w.hero(1)[hero::kAlive] = 1;
    w.hero(1)[hero::kLevel] = 10;
    w.hero(1)[hero::kBaseHealth] = 200;
    w.hero(1)[hero::kExperienceNeeded] = 1000000;  // no level-up screen in between
    w.armies[1][army::kSoldiers] = 30;
    w.armies[1][army::kMovesLeft] = 1;
    w.armies[2][army::kSoldiers] = 1;
    w.shownScenario = 1;
    w.currentLord = 1;
}

}  // namespace

class CastleConquestScreensTest : public QObject {
    Q_OBJECT

private slots:
    void conquersTheLastCastleAndUnlocksTheNextScenario();
};

void CastleConquestScreensTest::conquersTheLastCastleAndUnlocksTheNextScenario() {
    QtGame g;
    ReadGeneralData(g.game);  // a new user
    QCOMPARE(g.game.general.unlockedScenarios, 1);
    g.game.tutorial.running = false;
    g.game.general.tooltips = false;
    g.game.general.sound = false;
    World& w = g.game.world;
    SetUpWorld(w);
    auto* campaign = g.screen<ui::CampaignScreen>(Screen::Campaign);
    campaign->show();
    QWidget* panel = campaign->battlePanel();

    // The player's hand: every message is acknowledged, on the dungeon screen the hero smashes.
    QStringList seen;
    bool fought = false;
    QTimer player;
    player.setInterval(20);
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = UiDriver::Modal();
        if (!modal) return;
        if (modal->objectName() == QLatin1String("DungeonScreen")) {
            auto* smash = modal->findChild<QPushButton*>(QStringLiteral("Smash"));
            if (smash && smash->isVisible() && smash->isEnabled()) {
                fought = true;
                QTimer::singleShot(0, [smash] { QTest::mouseClick(smash, Qt::LeftButton); });
            }
            return;
        }
        auto* message = qobject_cast<ui::MessageScreen*>(modal);
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!message || !ok || !ok->isVisible()) return;
        const QString title = message->titleText();
        seen << (title.isEmpty() ? message->bodyText() : title);
        QTimer::singleShot(0, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        player.stop();  // resumed once this message has closed
        QTimer::singleShot(50, [&player] { player.start(); });
    });
    player.start();

    StartBattle(g.game, 1, 2);
    auto* attack = panel->findChild<QPushButton*>(QStringLiteral("Attack"));
    QElapsedTimer clock;
    clock.start();
    while (!w.gameOver && clock.elapsed() < 60000) {
        if (g.game.battlePanelShowing && attack->isVisible() && attack->isEnabled() && !UiDriver::Modal())
            QTest::mouseClick(attack, Qt::LeftButton);
        QTest::qWait(50);
    }
    player.stop();

    QVERIFY(w.gameOver);
    QVERIFY(fought);
    QCOMPARE(seen, (QStringList{"A battle!", "Victory!", "Duel!", "Ser Quint", "Enemy slain!", "Duel", "Conquered!",
                                "Defeat!", "Victory!", "Congratulations! A new scenario has become available!",
                                "Congratulations! A new difficulty level has become available!"}));
    QCOMPARE(w.field(9, 9)[field::kOwner], 1);
    QVERIFY(w.campaignClosedByGameEnd);
    QVERIFY(!campaign->isVisible());

    // The next start of the program reads the progress back.
    testing::QtGame restarted;
    restarted.game.folders = g.game.folders;
    ReadGeneralData(restarted.game);
    QCOMPARE(restarted.game.general.unlockedScenarios, 2);
    QCOMPARE(restarted.game.general.unlockedDifficulty, 2);
}

QTEST_MAIN(CastleConquestScreensTest)
#include "castle_conquest_screens_test.moc"
