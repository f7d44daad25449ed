#include "ui/screens/flat_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "ui/screens/look.h"

namespace varnholt::ui {

FlatButton::FlatButton(const std::string& caption, QWidget* parent, int pixelSize) : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    SetCaption(caption);
    setMinimumHeight(pixelSize + 14);
}

void FlatButton::SetCaption(const std::string& caption) {
    // QPushButton treats "&&" as a literal "&", just as the game's captions do.
    setText(FromGameText(caption));
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() && isEnabled();
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient plate(r.topLeft(), r.bottomLeft());
    plate.setColorAt(0, isDown() ? kStoneDark : QColor(48, 44, 40));
    plate.setColorAt(1, isDown() ? QColor(30, 28, 26) : QColor(22, 20, 18));
    p.setBrush(plate);
    p.setPen(QPen(hot ? kGold : kStone, hot ? 2 : 1));
    p.drawRoundedRect(r, 4, 4);
    QString caption = text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    p.setFont(font());
    p.setPen(!isEnabled() ? QColor(110, 110, 110) : hot ? kGold.lighter(130) : QColor(Qt::white));
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace varnholt::ui
