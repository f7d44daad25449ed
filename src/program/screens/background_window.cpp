#include "program/screens/background_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "kit/picture_cache.h"
#include "kit/screen_base.h"
#include "program/program_start.h"

namespace varnholt::ui {

namespace {

constexpr QSize kSmallestBackdrop(400, 300);

}  // namespace

BackgroundWindow::BackgroundWindow(ScreenContext context) : QWidget(nullptr), context_(context) {
    setObjectName(QStringLiteral("BackgroundWindow"));
    setWindowTitle(QStringLiteral("Varnholt"));
    setWindowRole(objectName());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Only a backdrop: the screens are windows of their own over it. A minimum of the screens' size
    // would keep a window that leaves full screen (where the interface is scaled to the whole
    // screen) taller than the free area below the title bar.
    setMinimumSize(kSmallestBackdrop);
}

void BackgroundWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    // The start-up runs once the window is up, from the event loop, so the main menu opens over it.
    QTimer::singleShot(0, this, [this] {
        RunStartUp(context_.game);
        emit StartUpFinished();
        close();
    });
}

void BackgroundWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    QPixmap picture = context_.pictures.Get(kBackgroundPicture, QSize(1024, 768));
    // In a window as large as it allows without cropping, the rest black; in full screen it fills
    // the screen, cropped at the sides or the top and bottom.
    QSize scaled = picture.size().scaled(size(), isFullScreen() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), scaled);
    target.moveCenter(rect().center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, picture);
}

void BackgroundWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Full screen on or off: the open screens stay in the middle of the background.
    if (!isVisible()) return;
    const QPoint middle = geometry().center();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && qobject_cast<ScreenBase*>(window))
            window->move(middle - QPoint(window->width() / 2, window->height() / 2));
}

void BackgroundWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    OnBackgroundClosing(context_.game);
    QCoreApplication::exit(0);
}

}  // namespace varnholt::ui
