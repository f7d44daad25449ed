#pragma once
// BackgroundWindow, the background window: maximised, black, filled with the background picture. It runs the
// start-up work when it is first shown and ends the program when it closes.

#include <QWidget>

#include "kit/screen_context.h"

namespace varnholt::ui {

inline constexpr const char* kBackgroundPicture = "background.jpg";

class BackgroundWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundWindow(ScreenContext context);

signals:
    void StartUpFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenContext context_;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace varnholt::ui
