/*
 * Turns key commands into presses on a screen's controls, driven by one table of screen, command
 * and control object name. InstallScreenKeys creates the shortcuts for a screen; when one fires,
 * PressKeyCommand walks the table, finds the controls by name, and hands the first that
 * ClickWouldReach accepts to Press. The names in the table must match the object names the screens
 * give their controls, since a name that matches nothing makes the key do nothing. ScreenKeyTable
 * exposes the same table to other code.
 */
#include "program/screens/key_dispatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>
#include <array>

namespace varnholt::ui {
namespace {

using K = KeyCommand;

// Escape needs no entry: it closes a screen like the window's close, which a screen may refuse.
constexpr std::array kScreenKeys{
    // The message dialogs: Enter takes the first button, except on the dialogs that wait for a
    // deliberate answer (the two-choice and yes/no questions); 1, 2, 3 take the buttons by number.
    ScreenKey{Screen::BossMessage, K::Confirm, "Button1"},
    ScreenKey{Screen::PictureMessage, K::Confirm, "Button1"},
    ScreenKey{Screen::Notice, K::Confirm, "Button1"},
    ScreenKey{Screen::Choice, K::Confirm, "Button1"},
    ScreenKey{Screen::Help, K::Confirm, "Button1"},
    ScreenKey{Screen::GameOver, K::Confirm, "Button1"},
    ScreenKey{Screen::BossMessage, K::Choice1, "Button1"},
    ScreenKey{Screen::PictureMessage, K::Choice1, "Button1"},
    ScreenKey{Screen::Notice, K::Choice1, "Button1"},
    ScreenKey{Screen::TwoChoice, K::Choice1, "Button1"},
    ScreenKey{Screen::TwoChoice, K::Choice2, "Button2"},
    ScreenKey{Screen::Question, K::Choice1, "Button1"},
    ScreenKey{Screen::Question, K::Choice2, "Button2"},
    ScreenKey{Screen::Choice, K::Choice1, "Button1"},
    ScreenKey{Screen::Choice, K::Choice2, "Button2"},
    ScreenKey{Screen::Choice, K::Choice3, "Button3"},
    ScreenKey{Screen::Help, K::Choice1, "Button1"},
    ScreenKey{Screen::GameOver, K::Choice1, "Button1"},
    // The screens that only go on: the scenario's rules, the hero's new level and the gold found.
    ScreenKey{Screen::ThemeIntro, K::Confirm, "Continue"},
    ScreenKey{Screen::LevelUp, K::Confirm, "Continue"},
    ScreenKey{Screen::GoldTreasure, K::Confirm, "ContinueButton"},
    // The campaign screen and its battle panel (the army's moves are the screen's own arrow keys).
    ScreenKey{Screen::Campaign, K::SkipTurn, "SkipTurn"},
    ScreenKey{Screen::Campaign, K::Hire, "Hire"},
    ScreenKey{Screen::Campaign, K::Build, "Build"},
    ScreenKey{Screen::Campaign, K::Portal, "Portal"},
    ScreenKey{Screen::Campaign, K::Options, "Options"},
    ScreenKey{Screen::Campaign, K::MoveHelp, "Move"},
    ScreenKey{Screen::Campaign, K::Attack, "Attack"},
    ScreenKey{Screen::Campaign, K::Flank, "Flank"},
    ScreenKey{Screen::Campaign, K::Defend, "Defend"},
    ScreenKey{Screen::Campaign, K::Modify, "Modify"},
    ScreenKey{Screen::Campaign, K::Pause, "Pause"},
    ScreenKey{Screen::Campaign, K::Duel, "Duel"},
    ScreenKey{Screen::Campaign, K::Retreat, "Retreat"},
    // The command editor of the battle.
    ScreenKey{Screen::CommandEditor, K::Attack, "Attack"},
    ScreenKey{Screen::CommandEditor, K::Flank, "Flank"},
    ScreenKey{Screen::CommandEditor, K::Defend, "Defend"},
    ScreenKey{Screen::CommandEditor, K::MeleeOrder, "Melee"},
    ScreenKey{Screen::CommandEditor, K::FastMeleeOrder, "FastMelee"},
    ScreenKey{Screen::CommandEditor, K::RangeOrder, "Range"},
    ScreenKey{Screen::CommandEditor, K::Confirm, "Continue"},
    // The dungeon, its fight panel and the backpack.
    ScreenKey{Screen::Dungeon, K::North, "MoveFieldN"},
    ScreenKey{Screen::Dungeon, K::East, "MoveFieldE"},
    ScreenKey{Screen::Dungeon, K::South, "MoveFieldS"},
    ScreenKey{Screen::Dungeon, K::West, "MoveFieldW"},
    ScreenKey{Screen::Dungeon, K::Eat, "Eat"},
    ScreenKey{Screen::Dungeon, K::Leave, "Leave"},
    ScreenKey{Screen::Dungeon, K::Options, "Options"},
    ScreenKey{Screen::Dungeon, K::Thrust, "Thrust"},
    ScreenKey{Screen::Dungeon, K::Slash, "Slash"},
    ScreenKey{Screen::Dungeon, K::Smash, "Smash"},
    ScreenKey{Screen::Dungeon, K::Strike, "Strike"},
    ScreenKey{Screen::Dungeon, K::Heal, "Heal"},
    ScreenKey{Screen::Dungeon, K::Retreat, "Retreat"},
    ScreenKey{Screen::Dungeon, K::Item1, "BackpackSlot1"},
    ScreenKey{Screen::Dungeon, K::Item2, "BackpackSlot2"},
    ScreenKey{Screen::Dungeon, K::Item3, "BackpackSlot3"},
    ScreenKey{Screen::Dungeon, K::Item4, "BackpackSlot4"},
    ScreenKey{Screen::Dungeon, K::Item5, "BackpackSlot5"},
};

// Expects a control that ClickWouldReach has accepted. The button and list cases come first
// because they have a direct way to act; the rest get real mouse events.
void Press(QWidget& control) {
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->click();
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        // An empty list has no next entry, and the remainder below would divide by zero.
        if (list->count() == 0) return;
        // Wraps at the end: of 3 entries, index 2 leads to 0. With nothing selected the index is
        // -1, which also leads to 0.
        const int next = (list->currentIndex() + 1) % list->count();
        list->setCurrentIndex(next);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand for slots that listen to it. With a single entry the index stays the same and this
        // signal still goes out.
        emit list->activated(next);
        return;
    }
    const QPointF middle = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the events can live on the stack; postEvent would
    // need them on the heap.
    QApplication::sendEvent(&control, &press);
    // The state of held buttons is NoButton here, because on a release it describes what is still
    // down afterwards.
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &release);
}

}  // namespace

std::span<const ScreenKey> ScreenKeyTable() { return kScreenKeys; }

bool ClickWouldReach(const QWidget* target) {
    // isVisible and isEnabled take the ancestors into account, so a control on a hidden or
    // disabled panel is refused too.
    if (!target || !target->isVisible() || !target->isEnabled()) return false;
    const QWidget* window = target->window();
    const QPoint middle = target->mapTo(window, target->rect().center());
    // Just the middle point counts: a control that sticks out of the window passes as long as its
    // middle lies inside.
    if (!window->rect().contains(middle)) return false;
    // The control under the mouse there: the target itself or a part of it (a button's picture).
    const QWidget* hit = window->childAt(middle);
    while (hit && hit != target && hit != window) hit = hit->parentWidget();
    // childAt returns the deepest child at the point and skips widgets that are transparent to the
    // mouse. The climb through the parents ends at the target if it or a part of it was hit; with
    // another control on top it ends at the window instead, and the answer is false.
    return hit == target;
}

bool PressKeyCommand(QWidget& screenWidget, Screen screen, KeyCommand command) {
    // Where a command has several rows for a screen, their order in the table is their priority.
    for (const ScreenKey& key : kScreenKeys) {
        if (key.screen != screen || key.command != command) continue;
        // Several controls may share a name at different depths of the screen; the ones a click
        // cannot reach are passed over, and the search goes on with later rows.
        for (QWidget* control : screenWidget.findChildren<QWidget*>(QString::fromLatin1(key.control))) {
            if (!ClickWouldReach(control)) continue;
            Press(*control);
            return true;
        }
    }
    return false;
}

void InstallScreenKeys(QWidget& screenWidget, Screen screen, const KeyBindings& bindings) {
    // One mark per command, so that a command with several rows gets its shortcuts once. Two
    // shortcuts with the same key in one window are ambiguous to Qt, and neither would then emit
    // activated.
    bool bound[kKeyCommandCount] = {};
    for (const ScreenKey& key : kScreenKeys) {
        const auto index = static_cast<std::size_t>(key.command);
        if (key.screen != screen || bound[index]) continue;
        bound[index] = true;
        // A command can have several keys, each with a shortcut of its own; with no keys it gets
        // none.
        for (const std::string& name : bindings.of(key.command)) {
            const QKeySequence sequence =
                QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
            // The screen owns the shortcut, so the reference captured below cannot outlive the
            // widget it refers to.
            auto* shortcut = new QShortcut(sequence, &screenWidget);
            shortcut->setContext(Qt::WindowShortcut);
            // Holding the key down presses the control once, as holding a mouse button would.
            shortcut->setAutoRepeat(false);
            // The control is looked up when the key is pressed, not now, so controls created,
            // shown or enabled later are found.
            QObject::connect(
                shortcut, &QShortcut::activated, &screenWidget,
                [&screenWidget, screen, command = key.command] { PressKeyCommand(screenWidget, screen, command); });
        }
    }
}

}  // namespace varnholt::ui
