/*
 * Swallows mouse events on a newly shown screen while they still belong to the run of clicks that
 * began before it appeared. ScreenShown starts the guard, and the application-wide filter ends it
 * at the first timed event that does not closely follow the one before.
 */
#include "kit/click_guard.h"

#include <QApplication>
#include <QMouseEvent>

namespace varnholt::ui {

ClickGuard& ClickGuard::Instance() {
    // The application owns the guard; once it is destroyed the QPointer turns null, and a later
    // call creates a new one.
    static QPointer<ClickGuard> guard;
    if (!guard) {
        guard = new ClickGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return *guard;
}

ClickGuard::ClickGuard(QObject* parent) : QObject(parent) {}

void ClickGuard::ScreenShown(QWidget* screen) {
    guarded_ = screen;
    burstOpen_ = seenClick_;
}

bool ClickGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
    // A click the program made itself carries no time: it belongs to no burst.
    if (at == 0) return false;
    const bool continues =
        seenClick_ && at >= lastClick_ && at - lastClick_ < static_cast<quint64>(QApplication::doubleClickInterval());
    // Recorded even while no guard is active, because ScreenShown needs to know whether a click
    // came before.
    lastClick_ = at;
    seenClick_ = true;
    if (!burstOpen_) return false;
    if (!continues) {
        burstOpen_ = false;
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // Events for other windows pass, but they still prolong the run.
    return target && guarded_ && target->window() == guarded_;
}

}  // namespace varnholt::ui
