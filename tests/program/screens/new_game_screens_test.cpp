// The new game screens as a player meets them: from the main menu through the scenario selection,
// the lord choice and the difficulty back to the main menu; the pages of the selection, a locked
// scenario's preview and the hidden corner that unlocks everything.

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "context/map_view.h"
#include "kit/message_screen.h"

#include "files/general_data_file.h"
#include "files/scenario_files.h"
#include "kit/look.h"
#include "program/screens/background_window.h"
#include "program/screens/difficulty_screen.h"
#include "program/screens/main_menu_screen.h"
#include "program/screens/select_map_screen.h"
#include "program/screens/show_map_screen.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Progress of a player past the tutorial starts: `scenarios` and `difficulty` unlocked.
void WriteProgress(const std::filesystem::path& home, int32_t scenarios, int32_t difficulty) {
    GeneralData data;
    data.unlockedScenarios = scenarios;
    data.unlockedDifficulty = difficulty;
    data.startCount = 10;
    // An empty result means the file was written. A failed QVERIFY here records the failure but
    // returns only from this helper, so the calling test goes on.
    QVERIFY(WriteGeneralDataFile(home / kGeneralDataFileName, data).empty());
}

// The hue most of a picture's coloured pixels have, in steps of 30 degrees; -1 for a grey picture.
int DominantHue(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    std::array<int, 12> counts{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Greyish and dark pixels are left out. The saturation test also protects the index,
            // since Qt gives hue -1 for a colour without hue. The remaining hues run from 0 to
            // 359, so the division gives 0 to 11: hue 215 counts in step 7.
            if (c.hsvSaturation() > 100 && c.value() > 60) ++counts[static_cast<std::size_t>(c.hsvHue() / 30)];
        }
    const auto most = std::max_element(counts.begin(), counts.end());
    // A top count of 0 means no pixel passed the filter. When two steps tie, max_element returns
    // the first, so the lower hue wins.
    return *most == 0 ? -1 : static_cast<int>(most - counts.begin());
}

// Whether the button's edge lights up gold while the mouse is over it.
bool LitGoldUnderTheMouse(QWidget* button) {
    // The attribute is set by hand, so the result doesn't depend on where the real pointer is. It
    // is cleared after the picture is taken, so that later painting doesn't show the button as
    // hovered.
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QImage shot = button->grab().toImage();
    button->setAttribute(Qt::WA_UnderMouse, false);
    const QColor edge = shot.pixelColor(0, shot.height() / 2);
    // The differences of the three channels are added up: 10 + 15 + 14 = 39 still counts as gold,
    // 20 + 10 + 10 = 40 does not. The tolerance leaves room for small changes in blending at the
    // edge.
    return std::abs(edge.red() - ui::kGold.red()) + std::abs(edge.green() - ui::kGold.green()) +
               std::abs(edge.blue() - ui::kGold.blue()) <
           40;
}

}  // namespace

// Each test builds its own QtGame and queues its whole session before the first screen opens. The
// steps store what they see in locals captured by reference, and the checks come after the
// session. A QVERIFY inside a step would return only from that lambda, and the session would go
// on.
class NewGameScreensTest : public QObject {
    Q_OBJECT

private slots:
    void newGameFromTheMenuThroughLordAndDifficultyBackToTheMenu();
    void pagesLockedPreviewAndHiddenUnlock();
    void customScenariosOfTheUserFolderAreOffered();
    void customScenarioWithAnAccentedName();
};

void NewGameScreensTest::newGameFromTheMenuThroughLordAndDifficultyBackToTheMenu() {
    QtGame g;
    // One scenario and three difficulty levels are unlocked, which is why the steps pick Scenario1
    // and Level3 and why exactly the first three level buttons must be enabled.
    WriteProgress(g.home.path(), 1, 3);
    auto* menu = g.screen<ui::MainMenuScreen>(Screen::MainMenu);
    bool menuHiddenDuringChoice = false;
    QString firstFaction;
    std::vector<int> lordHues;
    bool lordOneChosen = false;
    std::vector<bool> levelsEnabled;

    UiDriver driver;
    driver.Then(
        "the intro", [] { return UiDriver::ModalIs("IntroScreen"); },
        [] { QTest::mouseClick(UiDriver::Modal(), Qt::LeftButton); });
    bool emblemInsteadOfTutorial = false;
    driver.Then(
        "the main menu", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] {
            // Past the first starts the tutorial's panel is gone and the game's emblem fills its half.
            emblemInsteadOfTutorial =
                !menu->tutorialPanel()->isVisible() && menu->emblem()->isVisible() && DominantHue(menu->emblem()) >= 0;
            UiDriver::Click(menu, "NewGame");
        });
    driver.Then(
        "the scenario selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            // Read while the selection is open, since the menu is shown again at the end of the
            // session.
            menuHiddenDuringChoice = !menu->isVisible();
            UiDriver::Click(UiDriver::Modal(), "Scenario1");
        });
    driver.Then(
        "the lord choice", [] { return UiDriver::ModalIs("LordChoiceScreen"); },
        [&] {
            auto* showMap = static_cast<ui::LordChoiceScreen*>(UiDriver::Modal());
            firstFaction = showMap->factionBox(1)->text();
            for (int lord = 1; lord <= 4; ++lord) lordHues.push_back(DominantHue(showMap->coatOfArms(lord)));
            lordOneChosen = showMap->choiceButton(1)->isChecked();
            // The keys add to the name already in the box, so the world must later hold "Sir
            // Arthur the Bold" for lord 1. This shows that the edited text, not only the default,
            // reaches the game.
            QTest::keyClicks(showMap->heroBox(1), QStringLiteral(" the Bold"));
            UiDriver::Click(showMap, "StartGame");
        });
    driver.Then(
        "the difficulty", [] { return UiDriver::ModalIs("DifficultyScreen"); },
        [&] {
            auto* difficulty = static_cast<ui::DifficultyScreen*>(UiDriver::Modal());
            for (int level = 1; level <= kDifficultyLevels; ++level)
                levelsEnabled.push_back(difficulty->levelButton(level)->isEnabled());
            UiDriver::Click(difficulty, "Level3");
        });
    // The campaign: a step by a move marker, a step by an arrow key, a skipped turn, then quit.
    QString adventureTitle;
    // Gets three entries: the start, the place after the marker click and the place after the
    // arrow key. Neighbouring entries must differ.
    std::vector<std::pair<int, int>> positions;
    // A reference, not a copy: the conditions below have to see the world change as the turns
    // pass.
    const World& world = g.game.world;
    auto lordOneWaiting = [&] {
        // All three parts are needed. The modal check holds the step back while a message covers
        // the campaign, the lord check while others move, and the full count of 4 moves keeps the
        // next step from starting on what is left of a turn already used.
        return UiDriver::ModalIs("CampaignScreen") && world.currentLord == 1 && world.armies[1][army::kMovesLeft] == 4;
    };
    auto armyAt = [&] { return std::make_pair(world.armies[1][army::kX], world.armies[1][army::kY]); };
    driver.Then(
        "the theme intro", [] { return UiDriver::ModalIs("ThemeIntroScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Continue"); });
    driver.Then(
        "the adventure message", [] { return UiDriver::ModalIs("PictureMessage"); },
        [&] {
            adventureTitle = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    int iconsSeen = 0;
    QStringList squareIcons;
    driver.Then("the campaign", lordOneWaiting, [&] {
        // The spawn and site icons show the terrain around them.
        for (const QLabel* icon : UiDriver::Modal()->findChildren<QLabel*>()) {
            const QString name = icon->objectName();
            if (!icon->isVisible() ||
                !(name.startsWith(QLatin1String("CSpawn")) || name.startsWith(QLatin1String("Mission"))))
                continue;
            // Counted so that the check of squareIcons can't pass merely because no icon was
            // found.
            ++iconsSeen;
            const QImage image = icon->pixmap().toImage();
            // Two opposite corners stand for the whole outline. If either has any opacity, the
            // icon is taken for a square that hides the terrain, and its name is kept for the
            // failure message.
            if (image.pixelColor(0, 0).alpha() != 0 ||
                image.pixelColor(image.width() - 1, image.height() - 1).alpha() != 0)
                squareIcons << name;
        }
        positions.push_back(armyAt());
        for (const char* name : {"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"}) {
            auto* marker = UiDriver::Modal()->findChild<QWidget*>(QString::fromLatin1(name));
            // Which directions are open depends on the map, so the first visible marker in the
            // order north, east, south, west is taken. The loop stops there, since one step is
            // wanted and the markers may change after it.
            if (marker && marker->isVisible()) {
                QTest::mouseClick(marker, Qt::LeftButton);
                break;
            }
        }
        // Read in the same step as the click, so the army must have moved by the time the click
        // returns.
        positions.push_back(armyAt());
    });
    driver.Then("lord 1's next turn", lordOneWaiting, [&] {
        const MapView& view = g.game.map;
        const std::array<Qt::Key, 4> keys{Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
        // The keys stand in the order of the view's markers: if markers[0] is hidden and
        // markers[1] visible, Key_Right is sent. Without a visible marker no key is sent, and the
        // comparison of positions[2] with positions[1] fails.
        for (std::size_t d = 0; d < keys.size(); ++d)
            if (view.markers[d].visible) {
                QTest::keyClick(UiDriver::Modal(), keys[d]);
                break;
            }
        positions.push_back(armyAt());
    });
    // The army isn't moved here, so no position is added and the list stays at three entries.
    driver.Then("the turn after the arrow step", lordOneWaiting,
                [&] { UiDriver::Click(UiDriver::Modal(), "SkipTurn"); });
    // With this seed a computer lord opens a portal home during that round; its notice waits for the player.
    QString turnNotice;
    driver.Then(
        "the notice of the round after the skip", [] { return UiDriver::ModalIs("PictureMessage"); },
        [&] {
            turnNotice = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    QString ownArmyNotice;
    driver.Then("the turn after the skipped one", lordOneWaiting, [&] {
        auto* campaign = UiDriver::Modal();
        auto* map = campaign->findChild<QWidget*>(QStringLiteral("MapPanel"));
        auto* army = campaign->findChild<QWidget*>(QStringLiteral("P1Image"));
        // The click goes to the map, not to the army's picture. geometry() is given in the
        // coordinates of the picture's parent, so its centre hits the army only as long as the
        // picture sits directly on the map panel.
        QTest::mouseClick(map, Qt::RightButton, {}, army->geometry().center());
    });
    driver.Then(
        "the right-click on the own army", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [&] {
            ownArmyNotice = static_cast<ui::MessageScreen*>(UiDriver::Modal())->bodyText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    QString portalHelp;
    driver.Then(
        "the campaign once more", [] { return UiDriver::ModalIs("CampaignScreen"); },
        [&] { QTest::mouseClick(UiDriver::Modal()->findChild<QWidget*>(QStringLiteral("Portal")), Qt::RightButton); });
    driver.Then(
        "the portal's help", [] { return UiDriver::ModalIs("HelpMessage"); },
        [&] {
            portalHelp = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    // Closing the campaign doesn't end it at once: the question must be answered with Button1
    // before the main menu returns. Its "Quit" then ends the event loop started below, which lets
    // the test reach its checks.
    driver.Then(
        "the campaign to quit", [] { return UiDriver::ModalIs("CampaignScreen"); },
        [&] { UiDriver::Modal()->close(); });
    driver.Then(
        "the quit question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the main menu again", [] { return UiDriver::ModalIs("MainMenuScreen"); },
        [&] { UiDriver::Click(menu, "Quit"); });
    driver.Start(30000);

    // This test enters as the program does, by showing the background window and running the
    // application's event loop; the others open the selection directly with ShowModal. The driver
    // must already be started, since exec() returns only when the session is over.
    g.registry.background().show();
    QCoreApplication::exec();

    // Checked first because a session that stopped early leaves the vectors short. The failed
    // QVERIFY returns before lordHues and positions are indexed below.
    QVERIFY(driver.Finished());
    QVERIFY(menuHiddenDuringChoice);
    QVERIFY(emblemInsteadOfTutorial);
    QVERIFY(iconsSeen > 0);
    QVERIFY2(squareIcons.isEmpty(), qPrintable(squareIcons.join(QLatin1Char(' '))));
    // The four lords in their own colours: blue, green, red and cyan.
    std::vector<int> hues = lordHues;
    // Sorting brings equal hues together for adjacent_find and puts a grey picture's -1 at the
    // front. Steps 8, 4, 0, 6 become 0, 4, 6, 8 and pass; 8, 4, 4, 0 fail because of the repeated
    // 4. A copy is sorted, so the message can still list the hues by lord.
    std::sort(hues.begin(), hues.end());
    QVERIFY2(
        hues.front() >= 0 && std::adjacent_find(hues.begin(), hues.end()) == hues.end(),
        qPrintable(
            QStringLiteral("hues %1 %2 %3 %4").arg(lordHues[0]).arg(lordHues[1]).arg(lordHues[2]).arg(lordHues[3])));
    QCOMPARE(adventureTitle, QStringLiteral("Your adventures begin!"));
    // Has to come before the comparisons below, which index up to positions[2].
    QCOMPARE(positions.size(), std::size_t(3));
    QCOMPARE(ownArmyNotice, QStringLiteral("This is your army."));
    QCOMPARE(portalHelp, QStringLiteral("Help mode: Portal"));
    QCOMPARE(turnNotice, QStringLiteral("Magic portal!"));
    QVERIFY2(positions[1] != positions[0], "the marker click moved the army");
    QVERIFY2(positions[2] != positions[1], "the arrow key moved the army");
    QCOMPARE(firstFaction, QStringLiteral("House of Lanshire"));
    QVERIFY(lordOneChosen);
    QCOMPARE(levelsEnabled, (std::vector<bool>{true, true, true, false, false, false, false}));
    const World& w = g.game.world;
    QVERIFY(w.moduleLoaded());
    QCOMPARE(w.heroName(1), std::string("Sir Arthur the Bold"));
    QCOMPARE(w.lords[1][lord::kController], lord::kHuman);
    int lordsInPlay = 0;
    for (int i = 1; i <= kLordCount; ++i) {
        // Lords who are not in play are passed over, so nothing is demanded of their difficulty.
        // The count afterwards makes sure that the loop checked at least two.
        if (w.lords[i][lord::kInPlay] <= 0) continue;
        ++lordsInPlay;
        // The stored value is not the number of the button: choosing Level3 must give 5 for each
        // lord in play.
        QCOMPARE(w.lords[i][lord::kDifficulty], 5);
    }
    QVERIFY(lordsInPlay >= 2);
    QVERIFY(g.clicks >= 5);
}

void NewGameScreensTest::pagesLockedPreviewAndHiddenUnlock() {
    QtGame g;
    g.game.tutorial.running = false;
    // Set directly in the running game instead of through the progress file. Scenario 1 is then
    // open and scenario 2 locked, the pair whose edges are compared.
    g.game.general.unlockedScenarios = 1;
    auto* select = g.screen<ui::ScenarioChoiceScreen>(Screen::ScenarioChoice);
    bool secondPageShown = false;
    QString pageCaption;
    QString previewHeading;
    bool backOnFirstPage = false;
    std::string pictureAfterUnlock;

    // Each flag starts at the opposite of what is expected, so a step that never ran can't pass
    // for a good result.
    bool openLit = false, lockedLit = true, unlockedLit = false;
    UiDriver driver;
    driver.Then(
        "the selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            // Only a scenario that can be played lights up gold under the mouse.
            openLit = LitGoldUnderTheMouse(select->scenarioButton(1));
            lockedLit = LitGoldUnderTheMouse(select->scenarioButton(2));
            UiDriver::Click(select, "PageButton");
        });
    // Turning the page keeps the same modal screen, so its name would match at once. Waiting for
    // the page itself makes sure that the turn has happened.
    driver.Then(
        "the second page", [&] { return select->page(2)->isVisible(); },
        [&] {
            secondPageShown = !select->page(1)->isVisible();
            pageCaption = select->findChild<QPushButton*>(QStringLiteral("PageButton"))->text();
            // Scenario 13 is locked at this point, so the click must lead to the preview and not
            // to the lord choice.
            UiDriver::Click(select, "Scenario13");
        });
    driver.Then(
        "the preview", [] { return UiDriver::ModalIs("MapPreviewScreen"); },
        [&] {
            previewHeading = UiDriver::Modal()->findChild<QLabel*>(QStringLiteral("PreviewHeading"))->text();
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    driver.Then(
        "the selection after the preview", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] { UiDriver::Click(select, "PageButton"); });
    driver.Then(
        "the first page", [&] { return select->page(1)->isVisible(); },
        [&] {
            backOnFirstPage = !select->page(2)->isVisible();
            QTest::mouseClick(select->findChild<QWidget*>(QStringLiteral("HiddenUnlock")), Qt::LeftButton);
        });
    driver.Then(
        "the hidden unlock question", [] { return UiDriver::ModalIs("QuestionMessage"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the selection unlocked", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] {
            pictureAfterUnlock = select->scenarioButton(13)->pictureName();
            // Measures the same button that was dark before the unlock, so the change can only
            // come from its new state.
            unlockedLit = LitGoldUnderTheMouse(select->scenarioButton(2));
            UiDriver::Click(select, "Back");
        });
    driver.Start();

    // The bonus scenario's module, found in the user folder first; a preview reads nothing else.
    ScenarioModule module;
    // The title is what the preview must show after "Preview: ". Writing the file after
    // driver.Start() is early enough, because the selection opens only with ShowModal below.
    module.texts[kModuleTitle] = "Princess in the Tower";
    module.texts[kModuleDescription] = "A bonus for the bold.";
    for (int text : {kModuleMapName, kModuleMonsterName, kModuleItemName})
        module.texts[static_cast<std::size_t>(text)] = "princessalena";
    QVERIFY(WriteScenarioFile(g.home.path() / "princessalena.mod", EncodeModule(module)).empty());
    g.port.ShowModal(Screen::ScenarioChoice);

    QVERIFY(driver.Finished());
    QCOMPARE(pictureAfterUnlock, std::string("b3_sm.jpg"));
    QVERIFY(openLit);
    QVERIFY2(!lockedLit, "a locked scenario looks available under the mouse");
    QVERIFY(unlockedLit);
    // The unlocked count must stop at 12, although the bonus scenario's button, number 13, is
    // expected to show its picture as well.
    QCOMPARE(g.game.general.unlockedScenarios, 12);
    QVERIFY(secondPageShown);
    QCOMPARE(pageCaption, QStringLiteral("Previous..."));
    QCOMPARE(previewHeading, QStringLiteral("Preview: Princess in the Tower"));
    QVERIFY(backOnFirstPage);
    // Looking at a preview must not load its module into the world; only starting a game may do
    // that.
    QVERIFY(!g.game.world.moduleLoaded());
}

// The second page lists the scenarios of the user folder: a click puts the name into the box, a
// double click plays it; the box completes the names too.
void NewGameScreensTest::customScenariosOfTheUserFolderAreOffered() {
    QtGame g;
    g.game.tutorial.running = false;
    // A custom module on the game's first map, as the scenario editor would save it.
    ScenarioModule module;
    // Starting from a shipped module gives a complete one that can be played. Only the title is
    // changed, so the title on the lord choice proves that the user's file was opened and not the
    // original.
    QVERIFY(ReadModuleFileInto(g.game.folders.data / "dragonhoard.mod", module).empty());
    module.texts[kModuleTitle] = "My own hoard";
    QVERIFY(WriteScenarioFile(g.home.path() / "myhoard.mod", EncodeModule(module)).empty());
    auto* select = g.screen<ui::ScenarioChoiceScreen>(Screen::ScenarioChoice);
    QStringList listed, completions;
    QString boxAfterClick, shownTitle;

    UiDriver driver;
    driver.Then(
        "the selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] { UiDriver::Click(select, "PageButton"); });
    driver.Then(
        "the second page", [&] { return select->page(2)->isVisible(); },
        [&] {
            auto* list = select->findChild<QListWidget*>(QStringLiteral("CustomScenarios"));
            for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            auto* box = select->findChild<QLineEdit*>(QStringLiteral("CustomName"));
            // The capitals are deliberate: "MY" must find "myhoard", so the completion has to
            // ignore case.
            box->completer()->setCompletionPrefix(QStringLiteral("MY"));
            // setCurrentRow returns false once the row is past the last match, which ends the
            // loop. All matches are collected, so an unwanted extra one would fail the comparison.
            for (int i = 0; box->completer()->setCurrentRow(i); ++i)
                completions << box->completer()->currentCompletion();
            // Item rectangles are in the coordinates of the list's viewport, so the click must go
            // to the viewport and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            // Read before the double click, to show that a single click fills the box without
            // leaving the page.
            boxAfterClick = box->text();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        });
    driver.Then(
        "the lord choice", [] { return UiDriver::ModalIs("LordChoiceScreen"); },
        [&] {
            shownTitle = UiDriver::Modal()->findChild<QLabel*>(QStringLiteral("ScenarioTitle"))->text();
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    driver.Then(
        "the selection again", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] { UiDriver::Click(select, "Back"); });
    driver.Start();
    g.port.ShowModal(Screen::ScenarioChoice);

    QVERIFY(driver.Finished());
    // An entry is the file name without its extension, then a dash with two spaces on each side,
    // then the module's title. The box and the completions hold the name alone.
    QCOMPARE(listed, QStringList{QStringLiteral("myhoard  -  My own hoard")});
    QCOMPARE(completions, QStringList{QStringLiteral("myhoard")});
    QCOMPARE(boxAfterClick, QStringLiteral("myhoard"));
    QCOMPARE(g.game.newGame.customName, std::string("myhoard"));
    QCOMPARE(shownTitle, QStringLiteral("My own hoard"));
}

// A custom scenario whose name has letters beyond ASCII is listed and found under that name, as the
// system spells it, whether typed or picked from the list.
void NewGameScreensTest::customScenarioWithAnAccentedName() {
    QtGame g;
    g.game.tutorial.running = false;
    const std::filesystem::path shipped = g.game.folders.DataFile("bloodmagic.mod");
    // Without this check a missing file would make copy_file throw, instead of giving a plain test
    // failure.
    QVERIFY(std::filesystem::exists(shipped));
    const std::string name = "Sagan_\xc3\xa4\xc3\xb6";  // in UTF-8
    std::filesystem::copy_file(shipped, g.home.path() / (name + ".mod"));
    auto* select = g.screen<ui::ScenarioChoiceScreen>(Screen::ScenarioChoice);
    QString listed;
    std::string picked;
    bool lordChoiceShown = false;

    UiDriver driver;
    driver.Then(
        "the selection", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] { UiDriver::Click(select, "PageButton"); });
    driver.Then(
        "the second page", [&] { return select->page(2)->isVisible(); },
        [&] {
            auto* list = select->findChild<QListWidget*>(QStringLiteral("CustomScenarios"));
            // With an empty list, item(0) would be null. Skipping the block leaves listed and
            // picked empty, and the checks at the end report that.
            if (list->count() > 0) {
                listed = list->item(0)->text();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                // Taken before the box is cleared and typed into, so the picked name and the typed
                // name are tested separately.
                picked = g.game.newGame.customName;
            }
            auto* box = select->findChild<QLineEdit*>(QStringLiteral("CustomName"));
            box->clear();
            // Typed key by key; the test library's key clicks know only ASCII, so the accented letters
            // come as the key events a keyboard layout with them sends.
            for (const QChar letter : QStringLiteral("Sagan_\u00e4\u00f6")) {
                // The line edit inserts the event's text, so the key code can stay unknown.
                // sendEvent delivers at once, which lets the event live on the stack and keeps the
                // letters in order.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
                QApplication::sendEvent(box, &press);
            }
            // Works from the typed text alone, as the box was cleared first. Reaching the lord
            // choice shows that the file was found under the accented name.
            UiDriver::Click(select, "PlayCustom");
        });
    driver.Then(
        "the lord choice", [] { return UiDriver::ModalIs("LordChoiceScreen"); },
        [&] {
            lordChoiceShown = true;
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    driver.Then(
        "the selection again", [] { return UiDriver::ModalIs("ScenarioChoiceScreen"); },
        [&] { UiDriver::Click(select, "Back"); });
    driver.Start();
    g.port.ShowModal(Screen::ScenarioChoice);

    QVERIFY(driver.Finished());
    // Only the beginning is compared, because the entry goes on with the module's title.
    QVERIFY2(listed.startsWith(QStringLiteral("Sagan_\u00e4\u00f6")), qPrintable(listed));
    QCOMPARE(picked, name);
    QVERIFY(lordChoiceShown);
    // The same field as picked, but now read after typing: both ways must end in the same UTF-8
    // bytes.
    QCOMPARE(g.game.newGame.customName, name);
}

// Runs the private slots in the order they are declared. The moc file has to be included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(NewGameScreensTest)
#include "new_game_screens_test.moc"
