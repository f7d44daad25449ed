// The message dialogs as the player meets them: contents, answers, the closing guard and the
// choice dialog's two layouts.

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <array>

#include "context/dialogs.h"
#include "events/sites.h"
#include "events/theme_tokens.h"
#include "kit/choice_message.h"
#include "kit/message_screen.h"
#include "support/ui_driver.h"
#include "world/lookups.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

// Opens the message dialogs through the game's port or its helpers and checks their contents, the
// number they answer with and which ways of closing them are refused. Most tests queue a step on a
// UiDriver, start it and then make the call that shows the dialog; the step reads the open dialog
// and presses a button, which lets the call return. The two tests with a _data partner run once
// for each of its rows. The emblem test needs no driver, as it only prepares the dialog and reads
// its picture.
class MessageDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsAnswerWithTheirNumber_data();
    void buttonsAnswerWithTheirNumber();
    void guardedDialogsIgnoreEscapeAndClose_data();
    void guardedDialogsIgnoreEscapeAndClose();
    void noticeClosesOnEscape();
    void choiceDialogHasTwoOrThreeOptions();
    void closedDwarvenVillageDisablesBothServices();
    void emblemMarksTheSharedPicture();
};

// The column names and types have to match the QFETCH lines of the test. The dialog kind travels
// as an int and is cast back there, which spares registering the enum with Qt's type system.
void MessageDialogsTest::buttonsAnswerWithTheirNumber_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::newRow("boss") << int(Dialog::BossMessage) << "BossMessage" << 1 << 1;
    QTest::newRow("picture") << int(Dialog::PictureMessage) << "PictureMessage" << 1 << 1;
    QTest::newRow("notice") << int(Dialog::Notice) << "NoticeMessage" << 1 << 1;
    QTest::newRow("two-choice first") << int(Dialog::TwoChoice) << "TwoChoiceMessage" << 2 << 1;
    QTest::newRow("two-choice second") << int(Dialog::TwoChoice) << "TwoChoiceMessage" << 2 << 2;
    QTest::newRow("question no") << int(Dialog::Question) << "QuestionMessage" << 2 << 2;
    QTest::newRow("choice third") << int(Dialog::Choice) << "ChoiceMessage" << 3 << 3;
    QTest::newRow("help") << int(Dialog::Help) << "HelpMessage" << 1 << 1;
    QTest::newRow("game over") << int(Dialog::GameOver) << "GameOverScreen" << 1 << 1;
}

void MessageDialogsTest::buttonsAnswerWithTheirNumber() {
    QFETCH(int, kind);
    QFETCH(QString, screen);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QtGame g;
    // The doubled ampersand has to come back unchanged in the body text, although Qt reads "&&" as
    // one escaped ampersand in places such as button captions.
    DialogRequest request{static_cast<Dialog>(kind), "hero1.jpg", "Your adventures begin!", "Some text && more", {}};
    // Captions count from 1 like the answers, so the row "choice third" builds three options,
    // presses "Option 3" and expects 3.
    for (int i = 1; i <= buttons; ++i) request.buttons.push_back("Option " + std::to_string(i));

    QString seenTitle, seenText, seenCaption;
    UiDriver driver;
    driver.Then(
        "the dialog", [&] { return UiDriver::ModalIs(qPrintable(screen)); },
        [&] {
            auto* dialog = static_cast<ui::MessageScreen*>(UiDriver::Modal());
            // Everything is read before the click, because the click closes the dialog.
            seenTitle = dialog->titleText();
            seenText = dialog->bodyText();
            seenCaption = dialog->button(press)->text();
            UiDriver::Click(dialog, qPrintable(QStringLiteral("Button%1").arg(press)));
        });
    driver.Start();
    const int result = g.port.ShowDialog(request);

    QVERIFY(driver.Finished());
    QCOMPARE(result, press);
    QCOMPARE(seenText, QStringLiteral("Some text && more"));
    QCOMPARE(seenCaption, QStringLiteral("Option %1").arg(press));
    // A dialog that shows no title passes; one that does must show the title of the request.
    if (!seenTitle.isEmpty()) QCOMPARE(seenTitle, QStringLiteral("Your adventures begin!"));
    QCOMPARE(g.clicks, 1);  // the button plays the click before it closes the dialog
}

void MessageDialogsTest::guardedDialogsIgnoreEscapeAndClose_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("screen");
    QTest::newRow("two-choice") << int(Dialog::TwoChoice) << "TwoChoiceMessage";
    QTest::newRow("question") << int(Dialog::Question) << "QuestionMessage";
}

// Escape and close() are both tried before the real answer. Button 2 is then pressed, so a result
// of 2 shows that neither attempt was taken as an answer.
void MessageDialogsTest::guardedDialogsIgnoreEscapeAndClose() {
    QFETCH(int, kind);
    QFETCH(QString, screen);
    QtGame g;
    bool stayedOpen = false;
    UiDriver driver;
    driver.Then(
        "the dialog", [&] { return UiDriver::ModalIs(qPrintable(screen)); },
        [&] {
            QWidget* dialog = UiDriver::Modal();
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
            stayedOpen = dialog->isVisible();
            UiDriver::Click(dialog, "Button2");
        });
    driver.Start();
    const int result = g.port.ShowDialog({static_cast<Dialog>(kind), "", "t", "Really?", {"Yes", "No"}});
    // stayedOpen starts as false, so this also fails when the step never ran.
    QVERIFY(stayedOpen);
    QCOMPARE(result, 2);
}

void MessageDialogsTest::noticeClosesOnEscape() {
    QtGame g;
    UiDriver driver;
    driver.Then(
        "the notice", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [] { QTest::keyClick(UiDriver::Modal(), Qt::Key_Escape); });
    driver.Start();
    // Buttons answer from 1 upwards, which leaves 0 to mean that the notice was closed without
    // pressing one.
    QCOMPARE(g.port.ShowDialog({Dialog::Notice, "", "", "Done.", {"Continue"}}), 0);
}

// The same dialog object is shown twice, first with three options and then with two, so the second
// showing also proves that the third option and the greater height do not linger from the first.
void MessageDialogsTest::choiceDialogHasTwoOrThreeOptions() {
    QtGame g;
    auto* choice = g.screen<ui::ChoiceMessage>(Screen::Choice);
    struct Seen {
        int height = 0;
        bool thirdVisible = false;
    };
    Seen withThree, withTwo;
    UiDriver driver;
    auto look = [&](Seen& seen, const char* press) {
        // The step runs after look has returned, so choice and press are captured by value. seen
        // is itself a reference to withThree or withTwo, which outlive the step.
        return [&seen, choice, press] {
            // Taken before the click, as a child of a closed dialog no longer counts as visible.
            seen = {choice->height(), choice->thirdOption()->isVisible()};
            UiDriver::Click(choice, press);
        };
    };
    driver.Then(
        "three options", [] { return UiDriver::ModalIs("ChoiceMessage"); }, look(withThree, "Button3"));
    driver.Start();
    QCOMPARE(AskChoice(g.game, "m1_castle.jpg", "A city", "What now?", {"Conquer", "Trade", "Leave"}), 3);
    driver.Then(
        "two options", [] { return UiDriver::ModalIs("ChoiceMessage"); }, look(withTwo, "Button1"));
    // The driver is started anew for the step queued after its first run.
    driver.Start();
    QCOMPARE(AskChoice(g.game, "m1_castle.jpg", "A city", "What now?", {"Conquer", "Leave"}), 1);

    QCOMPARE(withThree.height, ui::ChoiceMessage::kThreeOptionHeight);
    QVERIFY(withThree.thirdVisible);
    QCOMPARE(withTwo.height, ui::ChoiceMessage::kTwoOptionHeight);
    QVERIFY(!withTwo.thirdVisible);
}

// Both services of a closed village are shown but cannot be pressed; only "Leave" answers.
void MessageDialogsTest::closedDwarvenVillageDisablesBothServices() {
    QtGame g;
    World& w = g.game.world;
    w.scenarioSettings[kScenarioNumberSetting] = kDwarvesScenario;
    w.sites[2][site::kActive] = 1;
    // Kind -1 with 4 on the timer is the state in which the village is expected to be closed.
    w.sites[2][site::kKind] = -1;
    w.sites[2][site::kTimer] = 4;
    w.currentLord = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kGold] = 5000;
    w.lords[1][lord::kThemeCounter] = 40;
    // All false at first, so the third entry can only become true if the step ran and found
    // "Leave" enabled.
    std::array<bool, 3> enabled{};
    UiDriver driver;
    driver.Then(
        "the village", [] { return UiDriver::ModalIs("ChoiceMessage"); },
        [&] {
            auto* dialog = static_cast<ui::MessageScreen*>(UiDriver::Modal());
            // Buttons count from 1 and the array from 0, so "Leave", button 3, lands in
            // enabled[2].
            for (int b = 1; b <= 3; ++b) enabled[static_cast<std::size_t>(b - 1)] = dialog->button(b)->isEnabled();
            UiDriver::Click(dialog, "Button3");
        });
    driver.Start();
    EnterTokenThemeSite(g.game, 2);
    QVERIFY(driver.Finished());
    QVERIFY(!enabled[0]);
    QVERIFY(!enabled[1]);
    QVERIFY(enabled[2]);
    // Entering and leaving the closed village costs nothing.
    QCOMPARE(w.lords[1][lord::kGold], 5000);
}

// The dialog of an event shows the picture the events share with the event's own emblem over its
// lower right corner; the rest of the picture stays as it is.
void MessageDialogsTest::emblemMarksTheSharedPicture() {
    QtGame g;
    auto* dialog = g.screen<ui::MessageScreen>(Screen::PictureMessage);
    // Prepare alone fills the picture label, so the dialog is never opened. Each call replaces the
    // picture of the one before, which is why the result is handed back as an image of its own.
    auto shown = [&](const std::string& emblem) {
        DialogRequest request{Dialog::PictureMessage, kSharedEventPicture, "Pit!", "A pit.", {kContinue}};
        request.emblem = emblem;
        dialog->Prepare(request);
        return dialog->findChild<QLabel*>(QStringLiteral("Picture"))->pixmap().toImage();
    };
    const QImage plain = shown(""), pit = shown("event_pit.bmp"), chasm = shown("event_chasm.bmp");
    const QRect upperLeft(0, 0, plain.width() / 3, plain.height() / 3);
    // Whole-number division keeps the corner inside the picture: at a width of 100 it starts at 66
    // and is 33 wide, ending before 99. QImage::copy would fill anything beyond the edge with
    // blank pixels.
    const QRect lowerRight(plain.width() * 2 / 3, plain.height() * 2 / 3, plain.width() / 3, plain.height() / 3);
    // If no picture were shown at all, this comparison of two null images would still pass, but
    // the two below would fail.
    QCOMPARE(pit.copy(upperLeft), plain.copy(upperLeft));
    QVERIFY(pit.copy(lowerRight) != plain.copy(lowerRight));
    // Two events have to differ from each other too; one common mark for all of them would pass
    // the line above.
    QVERIFY(pit.copy(lowerRight) != chasm.copy(lowerRight));
}

QTEST_MAIN(MessageDialogsTest)
#include "message_dialogs_test.moc"
