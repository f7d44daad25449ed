// A player saves in the middle of a campaign and inside a dungeon through the options screen, quits,
// starts the program again, loads both games from the main menu and goes on where they were.

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "frame/program_start.h"
#include "frame/properties.h"
#include "persist/screens/save_load_screen.h"
#include "support/ui_driver.h"
#include "ui/screens/message_screen.h"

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
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 3;
    w.armies[1][army::kY] = 4;
    w.factionNames[1] = "House of Lanshire";
    game.tutorial.running = false;
}

QString NoticeText() { return static_cast<ui::MessageScreen*>(UiDriver::Modal())->bodyText(); }

}  // namespace

class SaveLoadScreenTest : public QObject {
    Q_OBJECT

private slots:
    void savedGamesComeBackAfterARestart();
};

void SaveLoadScreenTest::savedGamesComeBackAfterARestart() {
    QtGame first;
    auto* saveScreen = first.screen<ui::TFSaveLoad>(Screen::TFSaveLoad);
    QStringList notices;

    // Saves through the options: types the description, saves, and leaves with "Back".
    auto saveThroughOptions = [&](QtGame& g, ui::TFSaveLoad* screen, int slot, const QString& description) {
        UiDriver driver;
        driver.Then("the options", [] { return UiDriver::ModalIs("TFOptions"); },
                    [] { UiDriver::Click(UiDriver::Modal(), "SaveLoad"); });
        driver.Then("the save screen", [] { return UiDriver::ModalIs("TFSaveLoad"); }, [=] {
            QLineEdit* box = screen->description(slot);
            box->clear();
            QTest::keyClicks(box, description);
            UiDriver::Click(screen, qPrintable(QStringLiteral("Save%1").arg(slot)));
        });
        driver.Then("the notice", [] { return UiDriver::ModalIs("TFMessage3"); }, [&] {
            notices << NoticeText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
        driver.Then("back on the save screen", [] { return UiDriver::ModalIs("TFSaveLoad"); }, [=] {
            QVERIFY(screen->loadButton(slot)->isEnabled());
            UiDriver::Click(screen, "Back");
        });
        driver.Start();
        g.port.ShowModal(Screen::TFOptions);
        QVERIFY(driver.Finished());
    };

    StartCampaign(first.game, 1234);
    first.port.SetVisible(Screen::TFCampaign1, true);
    saveThroughOptions(first, saveScreen, 1, QStringLiteral("On the campaign"));

    // Inside a dungeon: the dungeon screen opens the same options.
    first.game.world.lords[1][lord::kGold] = 555;
    first.game.world.dungeonActive = 1;
    first.game.world.inDungeon = true;
    first.game.world.dungeonSteps = 9;
    saveThroughOptions(first, saveScreen, 2, QStringLiteral("In the dungeon"));
    QCOMPARE(notices, (QStringList{QStringLiteral("Game saved."), QStringLiteral("Game saved.")}));

    // The program starts again over the same user folder.
    QtGame second;
    second.game.folders.user = first.home.path();
    second.game.tutorial.running = false;
    auto* loadScreen = second.screen<ui::TFSaveLoad>(Screen::TFSaveLoad);
    bool dungeonReopened = false;
    int32_t goldInDungeon = 0, stepsInDungeon = 0;
    UiDriver driver;
    driver.Then("the slots", [] { return UiDriver::ModalIs("TFSaveLoad"); }, [&] {
        QCOMPARE(loadScreen->description(1)->text(), QStringLiteral("On the campaign"));
        QCOMPARE(loadScreen->description(2)->text(), QStringLiteral("In the dungeon"));
        QVERIFY(!loadScreen->saveButton(1)->isEnabled());
        QVERIFY(!loadScreen->loadButton(3)->isEnabled());
        UiDriver::Click(loadScreen, "Load2");
    });
    driver.Then("loaded", [] { return UiDriver::ModalIs("TFMessage3"); }, [&] {
        notices << NoticeText();
        UiDriver::Click(UiDriver::Modal(), "Button1");
    });
    driver.Then("back in the dungeon", [] { return UiDriver::ModalIs("TForm3"); }, [&] {
        dungeonReopened = true;
        goldInDungeon = second.game.world.lords[1][lord::kGold];
        stepsInDungeon = second.game.world.dungeonSteps;
        // The hero leaves the dungeon, then the campaign ends.
        second.game.world.dungeonActive = 0;
        second.game.world.inDungeon = false;
        UiDriver::Click(UiDriver::Modal(), "Back");
        second.game.world.campaignClosedByGameEnd = true;
        second.port.CloseScreen(Screen::TFCampaign1);
    });
    // The campaign game: loaded from the main menu, then left through the options.
    driver.Then("the slots again", [] { return UiDriver::ModalIs("TFSaveLoad"); },
                [&] { UiDriver::Click(loadScreen, "Load1"); });
    driver.Then("loaded again", [] { return UiDriver::ModalIs("TFMessage3"); }, [&] {
        notices << NoticeText();
        UiDriver::Click(UiDriver::Modal(), "Button1");
    });
    driver.Then("the campaign", [] { return UiDriver::ModalIs("TFCampaign1"); }, [&] {
        QCOMPARE(second.game.world.lords[1][lord::kGold], 1234);
        QCOMPARE(second.game.world.dungeonActive, 0);
        UiDriver::Click(UiDriver::Modal(), "Options");
    });
    driver.Then("the options", [] { return UiDriver::ModalIs("TFOptions"); },
                [] { UiDriver::Click(UiDriver::Modal(), "ExitToMenu"); });
    driver.Then("the quit question", [] { return UiDriver::ModalIs("TFMessage5"); },
                [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Start();

    MainMenuLoadGame(second.game);
    MainMenuLoadGame(second.game);

    QVERIFY(driver.Finished());
    QVERIFY(dungeonReopened);
    QCOMPARE(goldInDungeon, 555);
    QCOMPARE(stepsInDungeon, 9);
    QCOMPARE(notices.mid(2), (QStringList{QStringLiteral("Game loaded."), QStringLiteral("Game loaded.")}));
    QVERIFY(second.game.world.gameOver);
    QVERIFY(!second.screen<ui::ScreenBase>(Screen::TFCampaign1)->isVisible());
}

QTEST_MAIN(SaveLoadScreenTest)
#include "save_load_screen_test.moc"
