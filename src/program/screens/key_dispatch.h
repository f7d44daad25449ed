#pragma once
// The keys of the screens: each command is bound, screen by screen, to the control a player would
// click for it (by the control's object name), and a key press does exactly what that click does,
// and only when that click could happen: the control is shown and enabled and nothing lies over it
// (an hourglass over a battle button takes the key as it takes the click). Refusals made by the
// rules (a battle running, the tutorial) therefore apply to keys and clicks alike, and a modal
// dialog keeps the keys, as it keeps the mouse, to itself.

#include <span>

#include "context/screen_ids.h"
#include "files/key_commands.h"

class QWidget;

namespace varnholt::ui {

// One key command of a screen and the object name of the control it presses. A command may name
// several controls of a screen: the first one a click would reach is pressed.
struct ScreenKey {
    Screen screen;
    KeyCommand command;
    const char* control;
};

std::span<const ScreenKey> ScreenKeyTable();

// Whether a left click at the middle of `target` would reach it: shown, enabled, in its window, and
// not covered by another control.
bool ClickWouldReach(const QWidget* target);

// Presses the first control of the screen's command that a click would reach: a button is clicked,
// a list moves on to its next entry (as choosing it), any other control gets a left click at its
// middle. Returns false when no control could take the key then.
bool PressKeyCommand(QWidget& screenWidget, Screen screen, KeyCommand command);

// Binds the keys of every command of the screen's table, for as long as the screen is the active
// window.
void InstallScreenKeys(QWidget& screenWidget, Screen screen, const KeyBindings& bindings);

}  // namespace varnholt::ui
