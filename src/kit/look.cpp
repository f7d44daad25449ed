/*
 * Supplies the fonts, text conversions, palette colours and painted frame that the widgets share.
 * The frame is painted in layers, from the stone band through joints and bevel to the studs, so
 * that later layers cover earlier ones.
 */
#include "kit/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace varnholt::ui {

QFont SerifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Serif"));
    // If the named family is not installed, the hint steers Qt to another serif face.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString FromGameText(const std::string& text) {
    // One byte becomes one character, so text in UTF-8 would show two or more characters for a
    // letter outside ASCII. "&&" is kept, since a button's text needs it as the escape for "&".
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString CaptionText(const std::string& text) {
    QString caption = FromGameText(text);
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return caption;
}

namespace {

// A gold stud with a dark rim, used at the corners and along the frame.
void PaintStud(QPainter& p, QPointF centre, qreal radius) {
    // The bright spot sits up and to the left of the centre, matching the light on the frame's
    // bevel.
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, kGold.lighter(160));
    shine.setColorAt(0.6, kGold);
    shine.setColorAt(1, kGold.darker(220));
    p.setPen(QPen(QColor(20, 16, 12), 1.2));
    p.setBrush(shine);
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - radius);
    diamond.lineTo(centre.x() + radius, centre.y());
    diamond.lineTo(centre.x(), centre.y() + radius);
    diamond.lineTo(centre.x() - radius, centre.y());
    diamond.closeSubpath();
    p.drawPath(diamond);
}

}  // namespace

void PaintStoneFrame(QPainter& p, const QRect& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts a line one pixel wide exactly on the outermost pixels instead of
    // smearing it over two under antialiasing.
    const QRectF outer = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF inner = outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);

    // Two nested rectangles in one path leave a hole under the default odd-even fill, so the
    // ground inside the frame is not painted over.
    QPainterPath band;
    band.addRect(outer);
    band.addRect(inner);
    QLinearGradient stone(outer.topLeft(), outer.bottomRight());
    stone.setColorAt(0, kStoneLight);
    stone.setColorAt(0.45, kStone);
    stone.setColorAt(1, kStoneDark);
    p.fillPath(band, stone);

    // Mortar joints give the band the look of set stones.
    p.setPen(QPen(kStoneDark.darker(150), 1));
    // Joints on opposite sides are shifted by half a block: with outer.left() at 0.5 the first one
    // is at 46.5 along the top and at 69.5 along the bottom.
    const qreal block = 46;
    for (qreal x = outer.left() + block; x < outer.right() - kFrameWidth; x += block) {
        p.drawLine(QPointF(x, outer.top()), QPointF(x, inner.top()));
        p.drawLine(QPointF(x + block / 2, inner.bottom()), QPointF(x + block / 2, outer.bottom()));
    }
    for (qreal y = outer.top() + block; y < outer.bottom() - kFrameWidth; y += block) {
        p.drawLine(QPointF(outer.left(), y), QPointF(inner.left(), y));
        p.drawLine(QPointF(inner.right(), y + block / 2), QPointF(outer.right(), y + block / 2));
    }

    // Bevel: light on the outer top-left, shadow on the inner edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStoneLight.lighter(130), 1));
    p.drawRect(outer);
    p.setPen(QPen(QColor(10, 8, 6), 2));
    p.drawRect(inner);
    p.setPen(QPen(kGold.darker(160), 1));
    p.drawRect(inner.adjusted(-3, -3, 3, -0));

    // With a band of 12 the centre line lies at 6 and the corner radius is 6.6, so corner studs
    // span the whole band; the middle ones, at 5.28, stay within it.
    const qreal r = kFrameWidth * 0.55;
    const qreal c = kFrameWidth / 2.0;
    for (QPointF corner : {outer.topLeft() + QPointF(c, c), outer.topRight() + QPointF(-c, c),
                           outer.bottomLeft() + QPointF(c, -c), outer.bottomRight() + QPointF(-c, -c)})
        PaintStud(p, corner, r);
    PaintStud(p, QPointF(outer.center().x(), outer.top() + c), r * 0.8);
    PaintStud(p, QPointF(outer.center().x(), outer.bottom() - c), r * 0.8);
    p.restore();
}

void StyleCaption(QWidget* label, int pixelSize, const QColor& colour) {
    label->setFont(SerifFont(pixelSize));
    QPalette palette = label->palette();
    // QLabel draws plain text with WindowText; Text serves widgets that use that role.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
}

QString LookStyle(const char* sheet) {
    // kGold.name() gives "#c9a24a", so the sheet follows the colour constant.
    return QString::fromLatin1(sheet).replace(QStringLiteral("@gold"), kGold.name());
}

}  // namespace varnholt::ui
