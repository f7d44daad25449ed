#pragma once
// Follows the tutorial's pointer as a player does: from the tip of its arrow to the control it aims at,
// and what stands in the way of seeing it.

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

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
// at nothing or at another control (also a picture drawn over the target), sticks out of the screen, covers what it
// aims at, or when a tutorial panel covers that control or the pointer covers a panel. For a control larger than 160
// pixels, what must stay in view is the 80-pixel square in front of the arrow's tip.
PointerAim AimOfPointer(QWidget* screen, QWidget* hand);

// A control of the screen that the tutorial's pointer or one of its panels hides, at least in part.
struct CoveredControl {
    std::string cover;    // "TutorialHand" or the panel's name (TutorialPanel1 ...)
    std::string control;  // the control's named path below the screen, "Panel33/PanelBack"
};

// Every visible, enabled control of `screen` that the tutorial's pointer or a tutorial panel stands
// over where it would otherwise show. Controls are what a player clicks or types into: buttons (the
// tiles and scenario buttons among them), text boxes, lists, and the click areas that show a pointing
// hand (the move markers, the backpack slots). A panel's own buttons are controls too, hidden by the
// pointer or another panel, not by their own panel. Only the part of a control that shows counts: what
// the screen's own widgets stand over (a building's panel over a tile) is not the tutorial's doing.
std::vector<CoveredControl> CoveredControls(QWidget* screen);

// The topmost visible widget drawn at p on the screen (whether it takes clicks or not), or the nearest
// of its parents with a name; nullptr for the screen itself.
QWidget* NamedWidgetAt(QWidget* screen, QPoint p);

}  // namespace varnholt::testing
