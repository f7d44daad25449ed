#include "kit/screen_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "context/game.h"
#include "kit/click_guard.h"
#include "kit/key_file.h"
#include "kit/look.h"

namespace varnholt::ui {

// Each screen as it opens, shown with QT_LOGGING_RULES="varnholt.screens.info=true" (the install
// check waits for the main menu this way).
Q_LOGGING_CATEGORY(lcScreens, "varnholt.screens", QtWarningMsg)

ScreenBase::ScreenBase(ScreenContext context, Screen screen, QSize size, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), context_(context), screen_(screen) {
    setFixedSize(size);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    ClickGuard::Instance();
    if (context.setUpScreen) context.setUpScreen(*this, screen, context.game);
}

void ScreenBase::RunModal() {
    OnOpening();
    setWindowModality(Qt::ApplicationModal);
    // Every screen is a window of the background's; a window manager keeps a window above the one it
    // belongs to, so the screen is made the opener's own and opens above it.
    if (QWidget* opener = QApplication::activeModalWidget(); opener && opener != this && opener->windowHandle()) {
        create();
        if (QWindow* own = windowHandle()) own->setTransientParent(opener->windowHandle());
    }
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
    qCInfo(lcScreens, "%s shown", qPrintable(objectName()));
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    connect(this, &ScreenBase::Closed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    loop_ = outer;
}

QLabel* ScreenBase::AddTitle(const QString& text, int pixelSize) {
    auto* title = new QLabel(text, this);
    StyleCaption(title, pixelSize, kGold.lighter(120));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(kFrameWidth + 8, kFrameWidth + 6, width() - 2 * (kFrameWidth + 8), pixelSize + 14);
    return title;
}

void ScreenBase::CentreOnScreen() {
    QRect area;
    if (parentWidget() && parentWidget()->isVisible()) area = parentWidget()->geometry();
    else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void ScreenBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    PaintStoneFrame(p, rect());
}

void ScreenBase::showEvent(QShowEvent* event) {
    // A screen a rule only makes visible opens centred too, not where the window system puts a
    // window it has never placed.
    if (!event->spontaneous()) {
        CentreOnScreen();
        ClickGuard::Instance().ScreenShown(this);
    }
    QWidget::showEvent(event);
}

void ScreenBase::closeEvent(QCloseEvent* event) {
    if (!CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
    hide();
    emit Closed();
}

void ScreenBase::keyPressEvent(QKeyEvent* event) {
    // The cancel key (Escape unless the key file says otherwise) asks to close, like the window's
    // close; the screen may refuse.
    if (KeyMatches(context_.game.keys, KeyCommand::Cancel, *event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varnholt::ui
