#pragma once
// Follows the tutorial's pointer as a player does: from the tip of its arrow to the control it aims at,
// and what stands in the way of seeing it.

#include <QPoint>
#include <QRect>
#include <string>

class QWidget;

namespace varnholt::testing {

struct PointerAim {
    std::string screen;   // object name of the screen
    std::string target;   // object name of the control the step points at
    std::string control;  // object name of the control under the arrow's aim ("" none)
    QRect hand;           // the pointer, in the screen's coordinates
    QPoint aim;           // the point the arrow aims at
    QRect explained;      // what must stay in view: the aimed control, or the aim's surroundings
    std::string problem;  // why the pointer fails a player; empty when it points at a visible control
};

// The pointer `hand` (a "TutorialHand") on `screen`. From the middle of the side it points to (its
// "points" property: left, right or down) it looks up to 60 pixels ahead for the first named widget
// drawn there. A problem is reported when the pointer names a control the screen does not show, aims
// at nothing or at another control, sticks out of the screen, covers what it aims at, or when a
// tutorial panel covers that control or the pointer covers a panel. For a control larger than 160
// pixels, what must stay in view is the 80-pixel square in front of the arrow's tip.
PointerAim AimOfPointer(QWidget* screen, QWidget* hand);

// The topmost visible widget drawn at p on the screen (whether it takes clicks or not), or the nearest
// of its parents with a name; nullptr for the screen itself.
QWidget* NamedWidgetAt(QWidget* screen, QPoint p);

}  // namespace varnholt::testing
