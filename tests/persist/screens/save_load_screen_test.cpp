// A player saves in the middle of a campaign and inside a dungeon through the options screen, quits,
// starts the program again, loads both games from the main menu (the dungeon game once more from the
// dungeon screen itself) and goes on where they were.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "display/dungeon_display.h"
#include "dungeon/exploration.h"
#include "kit/message_screen.h"
#include "persist/screens/save_load_screen.h"
#include "program/program_start.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

void StartCampaign(Game& game, int32_t gold) {
    World& w = game.world;
    ResetWorld(w);
    w.setModuleLoaded(true);
    w.currentLord = 1;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kGold] = gold;
    // A lord in play has a castle on the map, or its savegame is refused as damaged.
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 3;
    w.armies[1][army::kY] = 4;
    w.factionNames[1] = "House of Lanshire";
    game.tutorial.running = false;
}

// The hero stands in the second of two rooms of a floor, carrying more gold than the lord had.
void StandInDungeon(Game& game, int32_t carried) {
    World& w = game.world;
    w.heroLord = 1;
    Record& h = w.hero(1);
    h[hero::kAlive] = 1;
    h[hero::kPortrait] = 1;
    h[hero::kLevel] = 1;
    h[hero::kBaseHealth] = h[hero::kHealth] = 25;
    h[hero::kRations] = 4;
    h[hero::kDungeonGold] = carried;
    h[hero::kColumn] = 2;
    h[hero::kRow] = 1;
    w.heroNames.set(1, kHeroRecord, "Sir Arthur");
    for (int x : {1, 2}) {
        w.room(x, 1)[room::kExists] = 1;
        w.room(x, 1)[room::kType] = 1;
        w.room(x, 1)[room::kExplored] = 1;
    }
    w.room(1, 1)[room::kDoorEast] = 1;
    w.room(1, 1)[room::kStairs] = 2;
    w.room(2, 1)[room::kDoorWest] = 1;
    w.dungeonActive = 1;
    w.inDungeon = true;
    w.dungeonClosed = false;
    w.floorReady = true;
    w.dungeonSteps = 9;
    DrawFloor(game);
}

QString NoticeText() { return static_cast<ui::MessageScreen*>(UiDriver::Modal())->bodyText(); }

// What the dungeon screen shows of the run: the gold carried and whether a fight panel is up.
QString DungeonGold() { return UiDriver::Modal()->findChild<QLabel*>(QStringLiteral("GoldLabel"))->text(); }
bool CombatShown() { return UiDriver::Modal()->findChild<QWidget*>(QStringLiteral("CombatPanel"))->isVisible(); }

// The hero leaves the dungeon with the gold, from the dungeon screen's own action.
void LeaveDungeon(UiDriver& driver) {
    driver.Then(
        "the leave question", [] { return UiDriver::ModalIs("TwoChoiceMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the way out", [] { return UiDriver::ModalIs("PictureMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
}

}  // namespace

class SaveLoadScreenTest : public QObject {
    Q_OBJECT

private slots:
    void savedGamesComeBackAfterARestart();
};

void SaveLoadScreenTest::savedGamesComeBackAfterARestart() {
    QtGame first;
    auto* saveScreen = first.screen<ui::SaveLoadScreen>(Screen::SaveLoad);
    QStringList notices;

    // Saves through the options: types the description, saves, and leaves with "Back".
    auto saveSteps = [&](UiDriver& driver, ui::SaveLoadScreen* screen, int slot, const QString& description) {
        driver.Then(
            "the options", [] { return UiDriver::ModalIs("OptionsScreen"); },
            [] { UiDriver::Click(UiDriver::Modal(), "SaveLoad"); });
        driver.Then(
            "the save screen", [] { return UiDriver::ModalIs("SaveLoadScreen"); },
            [=] {
                QLineEdit* box = screen->description(slot);
                box->clear();
                QTest::keyClicks(box, description);
                UiDriver::Click(screen, qPrintable(QStringLiteral("Save%1").arg(slot)));
            });
        driver.Then(
            "the notice", [] { return UiDriver::ModalIs("NoticeMessage"); },
            [&] {
                notices << NoticeText();
                UiDriver::Click(UiDriver::Modal(), "Button1");
            });
        driver.Then(
            "back on the save screen", [] { return UiDriver::ModalIs("SaveLoadScreen"); },
            [=] {
                QVERIFY(screen->loadButton(slot)->isEnabled());
                UiDriver::Click(screen, "Back");
            });
    };

    StartCampaign(first.game, 1234);
    first.port.SetVisible(Screen::Campaign, true);
    {
        UiDriver driver;
        saveSteps(driver, saveScreen, 1, QStringLiteral("On the campaign"));
        driver.Start();
        first.port.ShowModal(Screen::Options);
        QVERIFY(driver.Finished());
    }

    // Inside a dungeon: the dungeon screen's "Options" opens the same options; then the hero leaves.
    first.game.world.lords[1][lord::kGold] = 555;
    StandInDungeon(first.game, 777);
    {
        UiDriver driver;
        driver.Then(
            "the dungeon", [] { return UiDriver::ModalIs("DungeonScreen"); },
            [] { UiDriver::Click(UiDriver::Modal(), "Options"); });
        saveSteps(driver, saveScreen, 2, QStringLiteral("In the dungeon"));
        driver.Then(
            "the dungeon again", [] { return UiDriver::ModalIs("DungeonScreen"); },
            [] {
                QCOMPARE(DungeonGold(), QStringLiteral("777 gold"));
                UiDriver::Click(UiDriver::Modal(), "Leave");
            });
        LeaveDungeon(driver);
        driver.Start();
        first.port.ShowModal(Screen::Dungeon);
        QVERIFY(driver.Finished());
    }
    QCOMPARE(first.game.world.lords[1][lord::kGold], 777);
    QCOMPARE(notices, (QStringList{QStringLiteral("Game saved."), QStringLiteral("Game saved.")}));

    // The program starts again over the same user folder.
    QtGame second;
    second.game.folders.user = first.home.path();
    second.game.tutorial.running = false;
    auto* loadScreen = second.screen<ui::SaveLoadScreen>(Screen::SaveLoad);
    bool dungeonReopened = false, reloadedInDungeon = false;
    int32_t goldInDungeon = 0, stepsInDungeon = 0;
    UiDriver driver;
    driver.Then(
        "the slots", [] { return UiDriver::ModalIs("SaveLoadScreen"); },
        [&] {
            QCOMPARE(loadScreen->description(1)->text(), QStringLiteral("On the campaign"));
            QCOMPARE(loadScreen->description(2)->text(), QStringLiteral("In the dungeon"));
            QVERIFY(!loadScreen->saveButton(1)->isEnabled());
            QVERIFY(!loadScreen->loadButton(3)->isEnabled());
            UiDriver::Click(loadScreen, "Load2");
        });
    driver.Then(
        "loaded", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [&] {
            notices << NoticeText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Then(
        "back in the dungeon", [] { return UiDriver::ModalIs("DungeonScreen"); },
        [&] {
            dungeonReopened = true;
            goldInDungeon = second.game.world.lords[1][lord::kGold];
            stepsInDungeon = second.game.world.dungeonSteps;
            // The floor and the hero panel show the loaded run, with no fight over them.
            QCOMPARE(DungeonGold(), QStringLiteral("777 gold"));
            QVERIFY(!CombatShown());
            QVERIFY(UiDriver::Modal()->findChild<QWidget*>(QStringLiteral("MoveFieldW"))->isVisible());
            // The run goes on a little, then the same game is loaded again from the dungeon's options.
            second.game.world.hero(1)[hero::kDungeonGold] = 5;
            UpdateHeroPanel(second.game);
            UiDriver::Click(UiDriver::Modal(), "Options");
        });
    driver.Then(
        "the options in the dungeon", [] { return UiDriver::ModalIs("OptionsScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "SaveLoad"); });
    driver.Then(
        "the slots in the dungeon", [] { return UiDriver::ModalIs("SaveLoadScreen"); },
        [&] { UiDriver::Click(loadScreen, "Load2"); });
    driver.Then(
        "loaded in the dungeon", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [&] {
            notices << NoticeText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Then(
        "the dungeon as it was saved", [] { return UiDriver::ModalIs("DungeonScreen"); },
        [&] {
            reloadedInDungeon = true;
            QCOMPARE(DungeonGold(), QStringLiteral("777 gold"));
            QVERIFY(!CombatShown());
            UiDriver::Click(UiDriver::Modal(), "Leave");
        });
    LeaveDungeon(driver);
    // Out of the dungeon the campaign ends.
    driver.Then(
        "the campaign after the dungeon", [] { return UiDriver::ModalIs("CampaignScreen"); },
        [&] {
            QCOMPARE(second.game.world.lords[1][lord::kGold], 777);
            second.game.world.campaignClosedByGameEnd = true;
            second.port.CloseScreen(Screen::Campaign);
        });
    // The campaign game: loaded from the main menu, then left through the options.
    driver.Then(
        "the slots again", [] { return UiDriver::ModalIs("SaveLoadScreen"); },
        [&] { UiDriver::Click(loadScreen, "Load1"); });
    driver.Then(
        "loaded again", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [&] {
            notices << NoticeText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Then(
        "the campaign", [] { return UiDriver::ModalIs("CampaignScreen"); },
        [&] {
            QCOMPARE(second.game.world.lords[1][lord::kGold], 1234);
            QCOMPARE(second.game.world.dungeonActive, 0);
            UiDriver::Click(UiDriver::Modal(), "Options");
        });
    driver.Then(
        "the options", [] { return UiDriver::ModalIs("OptionsScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "ExitToMenu"); });
    driver.Then(
        "the quit question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Start();

    MainMenuLoadGame(second.game);
    MainMenuLoadGame(second.game);

    QVERIFY(driver.Finished());
    QVERIFY(dungeonReopened);
    QVERIFY(reloadedInDungeon);
    QCOMPARE(goldInDungeon, 555);
    QCOMPARE(stepsInDungeon, 9);
    QCOMPARE(notices.mid(2), QStringList(3, QStringLiteral("Game loaded.")));
    QVERIFY(second.game.world.gameOver);
    QVERIFY(!second.screen<ui::ScreenBase>(Screen::Campaign)->isVisible());
}

QTEST_MAIN(SaveLoadScreenTest)
#include "save_load_screen_test.moc"
