/*
 * Shows the title and dot row of the wait screen. The dot count lives in the game state and is
 * read afresh at each wait-screen refresh, so the widget keeps no counter of its own.
 */
#include "dungeon/screens/wait_message.h"

#include "context/game.h"
#include "dungeon/wait_screen.h"
#include "kit/look.h"

namespace varnholt::ui {

WaitMessage::WaitMessage(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Wait, QSize(380, 150), parent) {
    AddTitle(QString::fromLatin1(kWaitTitle));
    dots_ = new QLabel(QStringLiteral("."), this);
    StyleCaption(dots_, 28);
    dots_->setAlignment(Qt::AlignCenter);
    dots_->setGeometry(kFrameWidth, 70, width() - 2 * kFrameWidth, 40);
}

void WaitMessage::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::WaitScreen))
        dots_->setText(QString::fromStdString(WaitDotsText(context_.game)));
}

}  // namespace varnholt::ui
