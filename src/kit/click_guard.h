#pragma once
// Drops the clicks that belong to a burst begun before a screen was shown: the second and third
// click of a fast triple click on the button that opened a screen would otherwise land on whatever
// the new screen has under the mouse. A burst is a run of mouse presses and releases each within
// the double-click interval of the one before; the first click after a pause is taken as usual.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace varnholt::ui {

class ClickGuard : public QObject {
    Q_OBJECT
public:
    // The application's guard, made and installed on first use.
    static ClickGuard& Instance();

    // `screen` has just been shown: the clicks of the burst in progress are not meant for it.
    void ScreenShown(QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ClickGuard(QObject* parent);

    quint64 lastClick_ = 0;  // the time stamp of the last press or release, as the input gave it
    bool seenClick_ = false;
    bool burstOpen_ = false;  // the burst that was running when the screen below was shown goes on
    QPointer<QWidget> guarded_;
};

}  // namespace varnholt::ui
