/*
 * Paints two kinds of button by hand. PictureButton stacks picture, emblem, press shade, edge and
 * caption in that order, while ChoiceButton draws a gradient plate whose colours follow Qt's
 * checked state. Both read the mouse and button state while painting and unescape their caption
 * there, and PictureButton's setters for picture, emblem and lock request the repaint that shows a
 * change.
 */
#include "kit/picture_button.h"

#include <QPainter>
#include <algorithm>

#include "kit/look.h"

namespace varnholt::ui {
namespace {

// Captions keep the game's "&&" for a single "&".
QString ShownCaption(QString caption) {
    // A lone "&" is left as it is; there is no handling of shortcut marks here.
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return caption;
}

}  // namespace

PictureButton::PictureButton(const std::string& caption, QWidget* parent, int pixelSize) : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setText(FromGameText(caption));
}

void PictureButton::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::SetEmblem(const QPixmap& emblem) {
    emblem_ = emblem;
    update();
}

void PictureButton::SetLocked(bool locked) {
    locked_ = locked;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Two degrees of hover: a locked button under the mouse counts as pointed and gets a light
    // stone edge, but is not hot, so gold stays reserved for open choices.
    const bool pointed = underMouse() && isEnabled();
    const bool hot = pointed && !locked_;
    const QRect r = rect();
    // The picture is stretched to the button's rectangle without regard to its proportions.
    if (!picture_.isNull()) p.drawPixmap(r, picture_);
    else p.fillRect(r, kStoneDark);
    QRect textArea = r.adjusted(6, 0, -6, 0);
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (!emblem_.isNull()) {
        // The shared picture steps back behind the emblem; the caption reads below it.
        p.fillRect(r, QColor(0, 0, 0, 90));
        const int captionHeight = fontMetrics().height() + 6;
        // The largest square that fits beside the margins and above the caption: on a button of
        // 120 by 120 with a captionHeight of 24 it is min(108, 90) = 90.
        const int side = std::min(r.width() - 12, r.height() - captionHeight - 6);
        p.drawPixmap(QRect(r.center().x() - side / 2 + 1, r.top() + 5, side, side), emblem_);
        // setTop moves the upper edge and keeps the lower one, leaving a strip for one line; the
        // flags drop word wrap to match.
        textArea.setTop(r.bottom() - captionHeight);
        flags = Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // Comes after picture and emblem but before the caption, so pressing darkens the image and
    // leaves the text clear.
    if (isDown()) p.fillRect(r, QColor(0, 0, 0, 70));
    const QColor edge = hot ? kGold : pointed ? kStoneLight : QColor(20, 16, 12);
    p.setPen(QPen(edge, pointed ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));

    // A dark halo keeps the caption readable on any picture.
    const QString caption = ShownCaption(text());
    p.setFont(font());
    p.setPen(QColor(0, 0, 0, 200));
    // Four dark copies, offset diagonally by one pixel, form the halo; the real caption must be
    // drawn after them.
    for (QPoint d : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
        p.drawText(textArea.translated(d), flags, caption);
    p.setPen(!isEnabled() || locked_ ? QColor(170, 170, 170) : hot ? kGold.lighter(140) : QColor(Qt::white));
    p.drawText(textArea, flags, caption);
}

ChoiceButton::ChoiceButton(const std::string& caption, QWidget* parent, int pixelSize) : QPushButton(parent) {
    setFont(SerifFont(pixelSize));
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // Lets Qt keep the chosen state, which paintEvent reads through isChecked().
    setCheckable(true);
    setText(FromGameText(caption));
}

void ChoiceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() && isEnabled();
    // A disabled button is drawn as not chosen even if it is still checked.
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
    // The text area starts at 18 because the mark, centred at 13 with a radius of 4.5, reaches to
    // 17.5.
    p.drawText(rect().adjusted(18, 0, -6, 0), Qt::AlignCenter, ShownCaption(text()));
}

}  // namespace varnholt::ui
