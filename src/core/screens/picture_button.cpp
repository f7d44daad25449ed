/*
 * Draws two kinds of push button entirely in their own paint events, taking from QPushButton only
 * the state: text, enabled, pressed, checked. The constructors set the font, cursor and hover
 * tracking that painting relies on. One kind lays its caption over a picture or a plain dark fill,
 * the other paints a gradient plate that turns gold while checked.
 */
#include "core/screens/picture_button.h"

#include <QPainter>

#include "core/screens/look.h"

namespace varnholt::ui {
namespace {

// Captions keep the game's "&&" for a single "&".
QString ShownCaption(QString caption) {
    // drawText shows ampersands as they are unless told to handle mnemonics, so "Horse && Cart" in
    // text() has to become "Horse & Cart" before it is drawn.
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return caption;
}

}  // namespace

PictureButton::PictureButton(const std::string& caption, QWidget* parent, int pixelSize)
    : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the mouse enters or leaves; without it the gold border could lag
    // behind underMouse().
    setAttribute(Qt::WA_Hover);
    setText(FromGameText(caption));
}

void PictureButton::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool hot = underMouse() && isEnabled();
    const QRect r = rect();
    if (!picture_.isNull())
        p.drawPixmap(r, picture_);
    else
        p.fillRect(r, kStoneDark);
    if (isDown()) p.fillRect(r, QColor(0, 0, 0, 70));
    p.setPen(QPen(hot ? kGold : QColor(20, 16, 12), hot ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel centres the pen on the outermost pixels; on the bare edge, half of it would
    // fall outside the widget.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));

    // A dark halo keeps the caption readable on any picture.
    const QString caption = ShownCaption(text());
    const QRect textArea = r.adjusted(6, 0, -6, 0);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    p.setFont(font());
    p.setPen(QColor(0, 0, 0, 200));
    // Four dark copies, one pixel off along each diagonal, must be drawn before the caption so
    // that it lies on top.
    for (QPoint d : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
        p.drawText(textArea.translated(d), flags, caption);
    p.setPen(!isEnabled() ? QColor(170, 170, 170) : hot ? kGold.lighter(140) : QColor(Qt::white));
    p.drawText(textArea, flags, caption);
}

ChoiceButton::ChoiceButton(const std::string& caption, QWidget* parent, int pixelSize) : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCheckable(true);
    setText(FromGameText(caption));
}

void ChoiceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() && isEnabled();
    // A disabled button is painted as not chosen even if it is still checked.
    const bool chosen = isChecked() && isEnabled();
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient plate(r.topLeft(), r.bottomLeft());
    plate.setColorAt(0, chosen ? kGold.darker(170) : QColor(48, 44, 40));
    plate.setColorAt(1, chosen ? kGold.darker(260) : QColor(22, 20, 18));
    p.setBrush(plate);
    p.setPen(QPen(chosen || hot ? kGold : kStone, chosen ? 2 : 1));
    p.drawRoundedRect(r, 4, 4);
    // The chosen faction carries a gold mark at its left end.
    if (chosen) {
        p.setBrush(kGold.lighter(130));
        p.setPen(Qt::NoPen);
        const qreal cy = r.center().y();
        p.drawEllipse(QPointF(r.left() + 12, cy), 4.5, 4.5);
    }
    p.setFont(font());
    p.setPen(!isEnabled() ? QColor(110, 110, 110) : hot ? kGold.lighter(130) : QColor(Qt::white));
    // The mark is centred at x = 13 with radius 4.5 and ends at 17.5, so a left inset of 18 keeps
    // the caption clear of it.
    p.drawText(rect().adjusted(18, 0, -6, 0), Qt::AlignCenter, ShownCaption(text()));
}

}  // namespace varnholt::ui
