#pragma once
// When a hover hint starts: at the mouse's first movement over a control, not when the control
// merely comes to lie under a resting mouse (a dialog above it closed, a panel was shown): Qt sends
// an Enter event then too, and a hint shown for it would pop up where the player is not looking.

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace varnholt::ui {

class HoverStart {
public:
    // A control that has a hint: it must see the mouse move without a button held.
    static void Watch(QWidget* control) { control->setMouseTracking(true); }

    // Call from the event filter of a watched control. True when `event` is the first movement over
    // it since the mouse came onto it: show its hint then.
    bool Starts(QObject* control, QEvent* event) {
        if (event->type() == QEvent::Leave && control == current_) current_ = nullptr;
        if (event->type() == QEvent::Enter) current_ = nullptr;
        if (event->type() != QEvent::MouseMove || control == current_) return false;
        current_ = control;
        return true;
    }

    // A movement inside a control without a button held: kept from the screen's background, where
    // it would hide the hint again.
    static bool KeepsFromBackground(QEvent* event) {
        return event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    }

private:
    QPointer<QObject> current_;
};

}  // namespace varnholt::ui
