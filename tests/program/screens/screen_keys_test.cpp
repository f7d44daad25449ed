// The keys of the screens: every control the key table names exists on its screen; a key presses
// its control exactly as a click does, and is refused where a click cannot happen (the control
// hidden, disabled or covered, as by the battle panel or an hourglass, or another window modal over
// the screen); the volumes reach the sound device; the key file falls back to the defaults line by
// line.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include "context/sound.h"
#include "kit/key_file.h"
#include "program/screens/key_dispatch.h"
#include "support/ui_driver.h"

using namespace varnholt;
using varnholt::testing::QtGame;

namespace {

// Counts the presses a control receives: a button's clicks, a list's choices, any other control's
// left clicks. What the control would then do in the rules is cut off, so that no screen opens.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* control) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            connect(button, &QAbstractButton::clicked, this, [this] { ++presses; });
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            QObject::disconnect(list, &QComboBox::activated, nullptr, nullptr);
            connect(list, &QComboBox::activated, this, [this] { ++presses; });
        } else {
            control->installEventFilter(this);
        }
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        ++presses;
        return true;
    }
    int presses = 0;
};

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The control and every widget between it and its screen shown, on top and enabled.
void MakeReachable(QWidget* control, QWidget* screen) {
    for (QWidget* w = control; w && w != screen; w = w->parentWidget()) {
        w->show();
        w->raise();
        w->setEnabled(true);
    }
}

}  // namespace

class ScreenKeysTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlOfTheTableExists();
    void aKeyPressesItsControlOnlyWhereAClickCould();
    void volumesReachTheSoundDevice();
    void volumeCaptionsFitAtFullVolume();
    void keyFileFallsBackLineByLine();
};

void ScreenKeysTest::everyControlOfTheTableExists() {
    QtGame g;
    for (const ui::ScreenKey& key : ui::ScreenKeyTable()) {
        QWidget* screen = g.registry.screen(key.screen);
        QVERIFY(screen);
        QVERIFY2(screen->findChild<QWidget*>(QString::fromLatin1(key.control)),
                 qPrintable(screen->objectName() + " has no control " + QLatin1String(key.control)));
    }
}

void ScreenKeysTest::aKeyPressesItsControlOnlyWhereAClickCould() {
    struct Case {
        Screen screen;
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Case cases[] = {
        {Screen::Campaign, "Hire", Qt::Key_H},
        {Screen::Campaign, "SkipTurn", Qt::Key_E},
        {Screen::Campaign, "Attack", Qt::Key_A},
        {Screen::Campaign, "Pause", Qt::Key_Space},
        {Screen::CommandEditor, "Defend", Qt::Key_D},
        {Screen::CommandEditor, "Melee", Qt::Key_Q},
        {Screen::Dungeon, "MoveFieldN", Qt::Key_Up},
        {Screen::Dungeon, "MoveFieldW", Qt::Key_4, Qt::KeypadModifier},
        {Screen::Dungeon, "Eat", Qt::Key_E},
        {Screen::Dungeon, "Retreat", Qt::Key_R},
        {Screen::BossMessage, "Button1", Qt::Key_Return},
        {Screen::TwoChoice, "Button2", Qt::Key_2},
        {Screen::ThemeIntro, "Continue", Qt::Key_Return},
        {Screen::GoldTreasure, "ContinueButton", Qt::Key_Return},
    };
    QtGame g;
    for (const Case& c : cases) {
        QWidget* screen = g.registry.screen(c.screen);
        QWidget* control = screen->findChild<QWidget*>(QString::fromLatin1(c.control));
        QVERIFY2(control, c.control);
        const QString what = screen->objectName() + " " + QLatin1String(c.control);
        ShowActive(screen);
        MakeReachable(control, screen);
        PressCounter counter(control);

        QTest::keyClick(screen, c.key, c.modifiers);
        QVERIFY2(counter.presses == 1, qPrintable(what + ": the key did not press the control"));

        control->setEnabled(false);  // as the rules disable a command
        QTest::keyClick(screen, c.key, c.modifiers);
        control->setEnabled(true);
        control->hide();  // as the battle panel hides the campaign's commands
        QTest::keyClick(screen, c.key, c.modifiers);
        control->show();
        {
            QWidget cover(control->parentWidget());  // as an hourglass lies over a battle button
            cover.setGeometry(control->geometry());
            cover.show();
            cover.raise();
            QTest::keyClick(screen, c.key, c.modifiers);
        }
        {
            QWidget dialog;  // another window modal over the screen keeps the keys
            dialog.setWindowModality(Qt::ApplicationModal);
            ShowActive(&dialog);
            QTest::keyClick(screen, c.key, c.modifiers);
            dialog.close();
        }
        QVERIFY2(counter.presses == 1, qPrintable(what + ": a key was taken where a click is refused"));

        ShowActive(screen);
        QTest::keyClick(screen, c.key, c.modifiers);
        QVERIFY2(counter.presses == 2, qPrintable(what + ": the key did not press the control again"));
        screen->hide();
    }
}

void ScreenKeysTest::volumesReachTheSoundDevice() {
    QtGame g;
    SetMusicVolume(g.game, 30);
    SetEffectsVolume(g.game, 65);
    QCOMPARE(g.volumes[SoundKind::Music], 30);
    QCOMPARE(g.volumes[SoundKind::Effects], 65);
    ToggleMute(g.game);
    QCOMPARE(g.volumes[SoundKind::Music], 0);
    QCOMPARE(g.volumes[SoundKind::Effects], 0);
}

// The options screen's captions name the volume beside the slider: "Effects volume: 100" whole.
void ScreenKeysTest::volumeCaptionsFitAtFullVolume() {
    QtGame g;
    QWidget* options = g.registry.screen(Screen::Options);
    for (const char* name : {"MusicVolume", "EffectsVolume"}) {
        auto* slider = options->findChild<QSlider*>(QString::fromLatin1(name));
        auto* caption = options->findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Label"));
        QVERIFY(slider && caption);
        slider->setValue(slider->maximum());
        QVERIFY(caption->text().endsWith(QStringLiteral(": 100")));
        const int needed = caption->fontMetrics().horizontalAdvance(caption->text());
        QVERIFY2(needed <= caption->contentsRect().width(),
                 qPrintable(caption->text() + " needs " + QString::number(needed) + " pixels"));
        QVERIFY2(!caption->geometry().intersects(slider->geometry()), name);
    }
}

void ScreenKeysTest::keyFileFallsBackLineByLine() {
    const ui::KeyFileRead read = ui::ParseKeyFile(
        "# a comment\n"
        "hire = J\n"
        "no-such-command = K\n"
        "build = NoSuchKey\n"
        "portal = J\n"  // J is hire's now, on the same screen
        "north = W Num+8\n");
    QCOMPARE(read.bindings.of(KeyCommand::Hire), std::vector<std::string>{"J"});
    QCOMPARE(read.bindings.of(KeyCommand::Build), DefaultKeys(KeyCommand::Build));
    QCOMPARE(read.bindings.of(KeyCommand::Portal), DefaultKeys(KeyCommand::Portal));
    QCOMPARE(read.bindings.of(KeyCommand::North), (std::vector<std::string>{"W", "Num+8"}));
    QCOMPARE(read.problems.size(), std::size_t{3});
    QVERIFY2(read.problems[0].rfind("line 3", 0) == 0, read.problems[0].c_str());
    QVERIFY2(read.problems[1].rfind("line 4", 0) == 0, read.problems[1].c_str());
    QVERIFY2(read.problems[2].rfind("line 5", 0) == 0, read.problems[2].c_str());
    // What the game writes reads back as it was.
    const ui::KeyFileRead again = ui::ParseKeyFile(ui::KeyFileText(read.bindings));
    QVERIFY(again.problems.empty());
    for (const KeyCommandInfo& info : KeyCommandTable())
        QCOMPARE(again.bindings.of(info.command), read.bindings.of(info.command));
}

QTEST_MAIN(ScreenKeysTest)
#include "screen_keys_test.moc"
