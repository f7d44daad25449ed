// Gauges: the health and experience vessels filling up in steps, and the hourglasses that show
// how much time is left.

#include "canvas.h"
#include "painters.h"
#include "style.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Outline of a round-bottomed flask (form "flask") or a tall chalice-like vial (form "vial").
QPainterPath VesselPath(const QString& form, double w, double h) {
    // Both outlines are traced from the left side of the neck, down round the body and up to the
    // right side, then closed across the mouth, so the path works for filling, clipping and
    // stroking alike.
    QPainterPath path;
    if (form == "vial") {
        const double neck = w * 0.16, top = h * 0.12, bottom = h * 0.9;
        path.moveTo(w / 2 - neck, top);
        path.lineTo(w / 2 - neck, h * 0.24);
        path.cubicTo(w * 0.14, h * 0.3, w * 0.18, h * 0.72, w * 0.3, bottom);
        path.lineTo(w * 0.7, bottom);
        path.cubicTo(w * 0.82, h * 0.72, w * 0.86, h * 0.3, w / 2 + neck, h * 0.24);
        path.lineTo(w / 2 + neck, top);
        path.closeSubpath();
    } else {
        // The arc angles fit the neck width: cos(71°) * 0.4w is about 0.13w, so a gap of 19
        // degrees on each side of the top leaves an opening as wide as the neck. The arc starts at
        // 109 degrees, runs counter-clockwise through the bottom for 322 degrees and ends at 71.
        // Changing the neck or radius means changing the angles too.
        const double neck = w * 0.13, radius = w * 0.4, cy = h * 0.62;
        path.moveTo(w / 2 - neck, h * 0.1);
        path.lineTo(w / 2 - neck, cy - radius * 0.92);
        path.arcTo(QRectF(w / 2 - radius, cy - radius, 2 * radius, 2 * radius), 90 + 19, 360 - 38);
        path.lineTo(w / 2 + neck, h * 0.1);
        path.closeSubpath();
    }
    return path;
}

}  // namespace

QImage PaintVessel(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    FillBackdrop(image, "dark", 7);  // the same ground for every step, so only the liquid moves
    const double w = image.width(), h = image.height();
    // The cast keeps this from being an integer division, max() prevents a division by zero and
    // the clamp holds odd recipes to empty or full. Level 3 of 9 gives 0.333.
    const double fraction = std::clamp(double(r.IntParam("level", 0)) / std::max(1, r.IntParam("of", 9)), 0.0, 1.0);
    const QColor liquid =
        NamedColour(r.Param("liquid", "blue")).isValid() ? NamedColour(r.Param("liquid", "blue")) : kLordBlue;
    const QPainterPath vessel = VesselPath(r.Param("form", "flask"), w, h);
    const QRectF bounds = vessel.boundingRect();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Empty glass: a dark, faintly tinted inside.
    p.fillPath(vessel, QColor(20, 22, 28));
    // Liquid up to the level, measured over the body below the neck.
    const double bodyTop = bounds.top() + bounds.height() * 0.18;
    // y grows downwards, so a fuller vessel has a smaller surface value. For a 100 x 100 vial the
    // bounds run from 12 to 90 and bodyTop is 26.04, so a third full puts the surface at 68.68.
    const double surface = bounds.bottom() - (bounds.bottom() - bodyTop) * fraction;
    if (fraction > 0) {
        p.save();
        // The liquid is painted as plain rectangles as wide as the image, and the clip gives them
        // the vessel's shape. The restore below must come before the rim, collar and cork, which
        // lie partly outside the outline.
        p.setClipPath(vessel);
        QLinearGradient fill(bounds.left(), 0, bounds.right(), 0);
        fill.setColorAt(0, liquid.darker(170));
        fill.setColorAt(0.4, liquid.lighter(130));
        fill.setColorAt(1, liquid.darker(200));
        p.fillRect(QRectF(0, surface, w, h), fill);
        p.fillRect(QRectF(0, surface, w, std::max(1.0, h / 60)), liquid.lighter(180));
        p.restore();
    }
    // Glass rim, shine and a gold collar at the neck.
    p.setPen(QPen(QColor(190, 200, 210, 200), std::max(1.0, w / 28)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vessel);
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max(1.0, w / 22), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(bounds.left() + bounds.width() * 0.24, bounds.top() + bounds.height() * 0.45),
               QPointF(bounds.left() + bounds.width() * 0.22, bounds.top() + bounds.height() * 0.7));
    const double collarY = bounds.top();
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(w * 0.34, collarY - h * 0.02, w * 0.32, h * 0.06), 2, 2);
    p.setBrush(QColor(120, 84, 50));
    p.drawRect(QRectF(w * 0.39, collarY - h * 0.07, w * 0.22, h * 0.05));  // cork
    // The first painter is ended before a second one opens on the same image, since an image takes
    // one active painter at a time.
    p.end();
    QPainter frame(&image);
    PaintGoldFrame(frame, QRectF(0, 0, w, h), std::max(2.0, w / 24));
    return image;
}

QImage PaintHourglass(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kStoneDark);
    FillBackdrop(image, "stone", 11);
    Vignette(image, 0.6);
    const double w = image.width(), h = image.height();
    // The recipe gives a percentage, and 100 when absent, which means nothing has run through yet.
    const double left = std::clamp(r.IntParam("fill", 100) / 100.0, 0.0, 1.0);  // sand left on top
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = w / 2, top = h * 0.16, bottom = h * 0.84, mid = h / 2, half = w * 0.26;
    QPainterPath upper, lower;
    upper.moveTo(cx - half, top);
    upper.lineTo(cx + half, top);
    upper.cubicTo(cx + half, mid - h * 0.12, cx + w * 0.04, mid - h * 0.04, cx + w * 0.03, mid);
    upper.lineTo(cx - w * 0.03, mid);
    upper.cubicTo(cx - w * 0.04, mid - h * 0.04, cx - half, mid - h * 0.12, cx - half, top);
    lower = upper.translated(0, 0);
    QTransform flip;
    // Qt applies the scale to a point first and the translation second, so y becomes 2 * mid - y.
    // With h = 100 the upper edge at 16 lands on 84, which is exactly `bottom`.
    flip.translate(0, 2 * mid);
    flip.scale(1, -1);
    lower = flip.map(upper);
    p.fillPath(upper, QColor(24, 26, 32));
    p.fillPath(lower, QColor(24, 26, 32));
    const QColor sand(226, 186, 100);
    // Sand on top sits low in the upper bulb; what ran through piles up from the bottom.
    const double upperLevel = mid - (mid - top) * left * 0.85;
    // The sand fills at most 85% of the bulb: with h = 100 a full glass has its surface at 21.1, a
    // little under the cap at 16, and a half-full one at 35.55.
    if (left > 0) {
        p.save();
        p.setClipPath(upper);
        p.fillRect(QRectF(0, upperLevel, w, mid - upperLevel), sand);
        p.restore();
    }
    if (left < 1) {
        p.save();
        p.setClipPath(lower);
        // The heap's sides rise to 0.6 of `pile` and the curve's control point to 1.4, so its peak
        // is their mean, exactly `pile`. With h = 100 and half the sand gone, pile is 14.45 and
        // the peak lies at y = 69.55.
        const double pile = (1 - left) * (bottom - mid) * 0.85;
        QPainterPath heap;
        heap.moveTo(cx - half, bottom);
        heap.lineTo(cx - half, bottom - pile * 0.6);
        heap.quadTo(cx, bottom - pile * 1.4, cx + half, bottom - pile * 0.6);
        heap.lineTo(cx + half, bottom);
        heap.closeSubpath();
        p.fillPath(heap, sand.darker(110));
        p.restore();
        // The stream is drawn only while sand remains on top. It stops at 0.9 of the pile, just
        // inside the heap's peak, so no gap shows between them.
        if (left > 0) p.fillRect(QRectF(cx - 0.6, mid, 1.2, bottom - mid - pile * 0.9), sand);  // falling stream
    }
    p.setPen(QPen(QColor(200, 210, 220, 200), std::max(1.0, w / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upper);
    p.drawPath(lower);
    // Wooden caps and gold posts.
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(kGold);
    p.drawRect(QRectF(cx - half - w * 0.08, top - h * 0.08, 2 * half + w * 0.16, h * 0.08));
    p.drawRect(QRectF(cx - half - w * 0.08, bottom, 2 * half + w * 0.16, h * 0.08));
    p.setBrush(kGoldDark);
    p.drawRect(QRectF(cx - half - w * 0.06, top, w * 0.04, bottom - top));
    p.drawRect(QRectF(cx + half + w * 0.02, top, w * 0.04, bottom - top));
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

}  // namespace artgen
