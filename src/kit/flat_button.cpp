/*
 * Paints a push button by hand, without the widget style: paintEvent builds plate, rim, optional
 * picture and caption from Qt's button state together with icon_ and engaged_. The setters store
 * their value and request a repaint, so they draw nothing themselves. The caption stays in
 * QPushButton's text in its escaped form and is unescaped at paint time.
 */
#include "kit/flat_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "kit/look.h"

namespace varnholt::ui {
namespace {
constexpr int kSmallestCaptionPixels = 9;
}  // namespace

FlatButton::FlatButton(const std::string& caption, QWidget* parent, int pixelSize) : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the mouse enters or leaves; paintEvent reads underMouse(), so the gold
    // rim would otherwise appear or vanish late.
    setAttribute(Qt::WA_Hover);
    SetCaption(caption);
    setMinimumHeight(pixelSize + 14);
}

void FlatButton::SetCaption(const std::string& caption) {
    // QPushButton treats "&&" as a literal "&", just as the game's captions do.
    setText(FromGameText(caption));
}

void FlatButton::SetIcon(const QPixmap& icon) {
    icon_ = icon;
    update();
}

void FlatButton::SetEngaged(bool engaged) {
    if (engaged_ == engaged) return;
    engaged_ = engaged;
    update();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() && isEnabled();
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient plate(r.topLeft(), r.bottomLeft());
    // A button held down looks pressed even while engaged, because this test comes first.
    if (isDown()) {
        plate.setColorAt(0, kStoneDark);
        plate.setColorAt(1, QColor(30, 28, 26));
    } else if (engaged_) {  // pressed in: dark at the top, lit from below
        plate.setColorAt(0, QColor(14, 12, 10));
        plate.setColorAt(1, QColor(58, 48, 30));
    } else {
        plate.setColorAt(0, QColor(48, 44, 40));
        plate.setColorAt(1, QColor(22, 20, 18));
    }
    p.setBrush(plate);
    p.setPen(QPen(hot || engaged_ ? kGold : kStone, hot || engaged_ ? 2 : 1));
    p.drawRoundedRect(r, 4, 4);
    QString caption = text();
    // The order matters: "&&" is parked as a control character so that removing the lone "&"
    // shortcut marks cannot eat it. "Save && E&xit" becomes "Save & Exit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    QRect captionArea = rect().adjusted(6, 0, -6, 0);
    int alignment = Qt::AlignCenter | Qt::TextWordWrap;
    if (!icon_.isNull()) {
        // The picture fills the plate above one caption line, keeping its shape.
        const int captionHeight = QFontMetrics(font()).height() + 4;
        const QRect iconArea = rect().adjusted(5, 5, -5, -captionHeight - 2);
        const QSize size = icon_.size().scaled(iconArea.size(), Qt::KeepAspectRatio);
        // The + 1 makes up for QRect::center() rounding down: in an area from x 5 to 94 the centre
        // is 49, so a picture 60 wide covers 20 to 79, with 15 pixels free on either side.
        const QRect target(iconArea.center().x() - size.width() / 2 + 1, iconArea.top(), size.width(), size.height());
        p.setOpacity(isEnabled() ? 1.0 : 0.35);
        p.drawPixmap(target, icon_);
        p.setOpacity(1.0);
        captionArea = QRect(rect().left(), rect().bottom() - captionHeight - 1, rect().width(), captionHeight);
        alignment = Qt::AlignCenter;  // one line under the picture
    }
    // A caption too long for its plate is drawn smaller rather than cut off.
    QFont captionFont = font();
    auto overflows = [&] {
        const QRect needed = QFontMetrics(captionFont).boundingRect(captionArea, alignment, caption);
        return needed.height() > captionArea.height() || needed.width() > captionArea.width();
    };
    // The lambda holds captionFont by reference, so it measures the size just reduced. At the
    // smallest size the loop ends even if the caption still overflows.
    while (captionFont.pixelSize() > kSmallestCaptionPixels && overflows())
        captionFont.setPixelSize(captionFont.pixelSize() - 1);
    p.setFont(captionFont);
    p.setPen(!isEnabled() ? QColor(110, 110, 110) : hot ? kGold.lighter(130) : QColor(Qt::white));
    p.drawText(captionArea, alignment, caption);
}

}  // namespace varnholt::ui
