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
    ScreenKey{Screen::TFMessage1, K::Confirm, "Button1"},
    ScreenKey{Screen::TFMessage2, K::Confirm, "Button1"},
    ScreenKey{Screen::TFMessage3, K::Confirm, "Button1"},
    ScreenKey{Screen::TFMessage7, K::Confirm, "Button1"},
    ScreenKey{Screen::TFHelpMessage, K::Confirm, "Button1"},
    ScreenKey{Screen::TFGameOver, K::Confirm, "Button1"},
    ScreenKey{Screen::TFMessage1, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage2, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage3, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage4, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage4, K::Choice2, "Button2"},
    ScreenKey{Screen::TFMessage5, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage5, K::Choice2, "Button2"},
    ScreenKey{Screen::TFMessage7, K::Choice1, "Button1"},
    ScreenKey{Screen::TFMessage7, K::Choice2, "Button2"},
    ScreenKey{Screen::TFMessage7, K::Choice3, "Button3"},
    ScreenKey{Screen::TFHelpMessage, K::Choice1, "Button1"},
    ScreenKey{Screen::TFGameOver, K::Choice1, "Button1"},
    // The screens that only go on: the scenario's rules, the hero's new level and the gold found.
    ScreenKey{Screen::TFIntro3, K::Confirm, "Continue"},
    ScreenKey{Screen::TFLevelUp, K::Confirm, "Continue"},
    ScreenKey{Screen::TFGoldTreasure, K::Confirm, "ContinueButton"},
    // The campaign screen and its battle panel (the army's moves are the screen's own arrow keys).
    ScreenKey{Screen::TFCampaign1, K::SkipTurn, "SkipTurn"},
    ScreenKey{Screen::TFCampaign1, K::Hire, "Hire"},
    ScreenKey{Screen::TFCampaign1, K::Build, "Build"},
    ScreenKey{Screen::TFCampaign1, K::Portal, "Portal"},
    ScreenKey{Screen::TFCampaign1, K::Options, "Options"},
    ScreenKey{Screen::TFCampaign1, K::MoveHelp, "Move"},
    ScreenKey{Screen::TFCampaign1, K::Attack, "Attack"},
    ScreenKey{Screen::TFCampaign1, K::Flank, "Flank"},
    ScreenKey{Screen::TFCampaign1, K::Defend, "Defend"},
    ScreenKey{Screen::TFCampaign1, K::Modify, "Modify"},
    ScreenKey{Screen::TFCampaign1, K::Pause, "Pause"},
    ScreenKey{Screen::TFCampaign1, K::Duel, "Duel"},
    ScreenKey{Screen::TFCampaign1, K::Retreat, "Retreat"},
    // The command editor of the battle.
    ScreenKey{Screen::TFModifyBattleCommands, K::Attack, "Attack"},
    ScreenKey{Screen::TFModifyBattleCommands, K::Flank, "Flank"},
    ScreenKey{Screen::TFModifyBattleCommands, K::Defend, "Defend"},
    ScreenKey{Screen::TFModifyBattleCommands, K::MeleeOrder, "Melee"},
    ScreenKey{Screen::TFModifyBattleCommands, K::FastMeleeOrder, "FastMelee"},
    ScreenKey{Screen::TFModifyBattleCommands, K::RangeOrder, "Range"},
    ScreenKey{Screen::TFModifyBattleCommands, K::Confirm, "Continue"},
    // The dungeon, its fight panel and the backpack.
    ScreenKey{Screen::TForm3, K::North, "MoveFieldN"},
    ScreenKey{Screen::TForm3, K::East, "MoveFieldE"},
    ScreenKey{Screen::TForm3, K::South, "MoveFieldS"},
    ScreenKey{Screen::TForm3, K::West, "MoveFieldW"},
    ScreenKey{Screen::TForm3, K::Eat, "Eat"},
    ScreenKey{Screen::TForm3, K::Leave, "Leave"},
    ScreenKey{Screen::TForm3, K::Options, "Options"},
    ScreenKey{Screen::TForm3, K::Thrust, "Thrust"},
    ScreenKey{Screen::TForm3, K::Slash, "Slash"},
    ScreenKey{Screen::TForm3, K::Smash, "Smash"},
    ScreenKey{Screen::TForm3, K::Strike, "Strike"},
    ScreenKey{Screen::TForm3, K::Heal, "Heal"},
    ScreenKey{Screen::TForm3, K::Retreat, "Retreat"},
    ScreenKey{Screen::TForm3, K::Item1, "BackpackSlot1"},
    ScreenKey{Screen::TForm3, K::Item2, "BackpackSlot2"},
    ScreenKey{Screen::TForm3, K::Item3, "BackpackSlot3"},
    ScreenKey{Screen::TForm3, K::Item4, "BackpackSlot4"},
    ScreenKey{Screen::TForm3, K::Item5, "BackpackSlot5"},
};

void Press(QWidget& control) {
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->click();
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        if (list->count() == 0) return;
        const int next = (list->currentIndex() + 1) % list->count();
        list->setCurrentIndex(next);
        emit list->activated(next);
        return;
    }
    const QPointF middle = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &release);
}

}  // namespace

std::span<const ScreenKey> ScreenKeyTable() { return kScreenKeys; }

bool ClickWouldReach(const QWidget* target) {
    if (!target || !target->isVisible() || !target->isEnabled()) return false;
    const QWidget* window = target->window();
    const QPoint middle = target->mapTo(window, target->rect().center());
    if (!window->rect().contains(middle)) return false;
    // The control under the mouse there: the target itself or a part of it (a button's picture).
    const QWidget* hit = window->childAt(middle);
    while (hit && hit != target && hit != window) hit = hit->parentWidget();
    return hit == target;
}

bool PressKeyCommand(QWidget& screenWidget, Screen screen, KeyCommand command) {
    for (const ScreenKey& key : kScreenKeys) {
        if (key.screen != screen || key.command != command) continue;
        for (QWidget* control : screenWidget.findChildren<QWidget*>(QString::fromLatin1(key.control))) {
            if (!ClickWouldReach(control)) continue;
            Press(*control);
            return true;
        }
    }
    return false;
}

void InstallScreenKeys(QWidget& screenWidget, Screen screen, const KeyBindings& bindings) {
    bool bound[kKeyCommandCount] = {};
    for (const ScreenKey& key : kScreenKeys) {
        const auto index = static_cast<std::size_t>(key.command);
        if (key.screen != screen || bound[index]) continue;
        bound[index] = true;
        for (const std::string& name : bindings.of(key.command)) {
            const QKeySequence sequence =
                QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
            auto* shortcut = new QShortcut(sequence, &screenWidget);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            QObject::connect(
                shortcut, &QShortcut::activated, &screenWidget,
                [&screenWidget, screen, command = key.command] { PressKeyCommand(screenWidget, screen, command); });
        }
    }
}

}  // namespace varnholt::ui
