#pragma once
// Base of every screen except the background window: a borderless window of fixed size with the
// stone frame, opened centred over the background window however it is shown. Clicks of a burst
// that began before it was shown do not reach it (ClickGuard). Showing it modally runs a local event
// loop until the screen closes; hiding it does not end that loop, so a rule can hide a modal screen
// (the main menu during a game) and show it again later.

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "context/screen_ids.h"
#include "kit/screen_context.h"

class QLabel;

namespace varnholt::ui {

class ScreenBase : public QWidget {
    Q_OBJECT
public:
    ScreenBase(ScreenContext context, Screen screen, QSize size, QWidget* parent);

    Screen screen() const { return screen_; }
    // Shows the screen centred and returns when it has closed.
    void RunModal();
    bool RunningModal() const { return loop_ != nullptr; }
    // Called by rules through the port: closes the screen, unless the screen refuses.
    void CloseByRule() { close(); }
    // A refresh request of the rules for one of this screen's displays.
    virtual void RefreshDisplay(int) {}

signals:
    void Closed();

protected:
    // Called when the window is about to close; return false to keep it open.
    virtual bool CanClose() { return true; }
    // Called each time the screen opens, before it is shown.
    virtual void OnOpening() {}

    // A title line at the top of the frame.
    QLabel* AddTitle(const QString& text, int pixelSize = 22);
    void CentreOnScreen();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    ScreenContext context_;

private:
    Screen screen_;
    QEventLoop* loop_ = nullptr;
};

}  // namespace varnholt::ui
