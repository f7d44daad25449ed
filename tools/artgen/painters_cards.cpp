// Pictures built around one icon: dialog cards, map badges, command buttons, coats of arms,
// button plates, tutorial pointers and the army and castle tokens of the map.

#include "canvas.h"
#include "painters.h"
#include "style.h"
#include "terrain.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

QColor ColourParam(const Recipe& r, const QString& key, const QColor& fallback) {
    const QColor c = NamedColour(r.Param(key));
    return c.isValid() ? c : fallback;
}

void PaintStars(QPainter& p, QSize size, Rng& rng, int count) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, size.width()), y = rng.Range(0, size.height() * 0.7);
        const double r = rng.Range(0.4, 1.3);
        p.setBrush(QColor(255, 248, 220, int(rng.Range(90, 230))));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

// Atmosphere behind the icon, chosen by the recipe's "scene".
void PaintScene(QPainter& p, const QString& scene, QSize size, Rng& rng) {
    const double w = size.width(), h = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (scene == "stars" || scene == "moon") {
        PaintStars(p, size, rng, int(w * h / 600));
        if (scene == "moon") {
            QRadialGradient halo(QPointF(w * 0.76, h * 0.22), w * 0.22);
            halo.setColorAt(0, QColor(255, 244, 210, 140));
            halo.setColorAt(1, QColor(255, 244, 210, 0));
            p.setBrush(halo);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(w * 0.76, h * 0.22), w * 0.22, w * 0.22);
            p.setBrush(QColor(240, 230, 196));
            p.drawEllipse(QPointF(w * 0.76, h * 0.22), w * 0.08, w * 0.08);
        }
    }
    if (scene == "ground" || scene == "moon" || scene == "stars") {
        QPainterPath hills;
        hills.moveTo(0, h);
        const double base = h * 0.80;
        for (int x = 0; x <= int(w); x += 4)
            hills.lineTo(
                x, base + std::sin(x / w * 6.3 + rng.Range(0, 0.15)) * h * 0.04 + std::sin(x / w * 17) * h * 0.015);
        hills.lineTo(w, h);
        hills.closeSubpath();
        p.fillPath(hills, QColor(10, 9, 8, 210));
    }
    if (scene == "flames") {
        QLinearGradient glow(0, h, 0, h * 0.35);
        glow.setColorAt(0, QColor(255, 140, 30, 200));
        glow.setColorAt(1, QColor(255, 80, 10, 0));
        p.fillRect(QRectF(0, 0, w, h), glow);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            const double x = rng.Range(0, w), top = h * rng.Range(0.55, 0.8), half = w * rng.Range(0.03, 0.07);
            QPainterPath tongue;
            tongue.moveTo(x - half, h);
            tongue.quadTo(x - half, top + (h - top) * 0.4, x, top);
            tongue.quadTo(x + half, top + (h - top) * 0.4, x + half, h);
            p.fillPath(tongue, QColor(255, int(rng.Range(90, 180)), 20, 110));
        }
    }
    if (scene == "rays") {
        p.translate(w / 2, h * 0.46);
        for (int i = 0; i < 24; ++i) {
            p.rotate(15);
            QPainterPath ray;
            ray.moveTo(0, 0);
            ray.lineTo(-w * 0.05, -w);
            ray.lineTo(w * 0.05, -w);
            ray.closeSubpath();
            p.fillPath(ray, QColor(255, 226, 150, i % 2 ? 26 : 44));
        }
    }
    if (scene == "mist") {
        for (int i = 0; i < 5; ++i) {
            const double y = h * rng.Range(0.45, 0.95);
            QLinearGradient band(0, y - h * 0.06, 0, y + h * 0.06);
            band.setColorAt(0, QColor(200, 210, 220, 0));
            band.setColorAt(0.5, QColor(200, 210, 220, 50));
            band.setColorAt(1, QColor(200, 210, 220, 0));
            p.fillRect(QRectF(0, y - h * 0.06, w, h * 0.12), band);
        }
    }
    p.restore();
}

Ink CardInk(const Recipe& r, const QString& key, const QColor& fallback, double side) {
    Ink ink = InkFor(ColourParam(r, key, fallback));
    ink.outlineWidth = std::max(1.0, side / 120);
    ink.shadow = std::max(1.0, side / 45);
    const QColor glow = NamedColour(r.Param("glow"));
    if (glow.isValid() && key == "ink") ink.glow = QColor(glow.red(), glow.green(), glow.blue(), 150);
    return ink;
}

}  // namespace

QImage PaintCard(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    FillBackdrop(image, r.Param("bg", "stone"), req.seed);
    const double w = image.width(), h = image.height(), side = std::min(w, h);
    Rng rng(req.seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintScene(p, r.Param("scene"), req.size, rng);

    const QString text = r.Param("text");
    const double scale = r.RealParam("scale", 0.66);
    const double iconSide = side * scale;
    const double textSpace = text.isEmpty() ? 0 : h * 0.16;
    const QRectF iconBox((w - iconSide) / 2 + w * r.RealParam("dx", 0),
                         (h - textSpace - iconSide) / 2 + h * r.RealParam("dy", 0), iconSide, iconSide);
    if (r.params.contains("icon")) {
        const QImage mask = req.icons.Mask(r.Param("icon"), int(iconSide));
        PaintIcon(p, mask, iconBox, CardInk(r, "ink", kGold, side));
    }
    if (r.params.contains("icon2")) {
        const double small = side * r.RealParam("scale2", 0.34);
        const QRectF box(w - small - side * 0.08, h - small - side * 0.08 - textSpace, small, small);
        PaintIcon(p, req.icons.Mask(r.Param("icon2"), int(small)), box, CardInk(r, "ink2", kParchment, side));
    }
    if (!text.isEmpty())
        PaintCaption(p, QRectF(side * 0.06, h - textSpace - side * 0.06, w - side * 0.12, textSpace), text,
                     int(textSpace * 0.55), kParchment);
    p.end();
    Vignette(image, 0.45);
    QPainter frame(&image);
    const QString kind = r.Param("frame", "gold");
    if (kind == "gold") PaintGoldFrame(frame, QRectF(0, 0, w, h), std::max(2.0, side / 34));
    else if (kind == "stone") PaintStoneFrame(frame, QRectF(0, 0, w, h), std::max(2.0, side / 22));
    return image;
}

QImage PaintBadge(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    // Outside the disc the badge is transparent, so it sits on whatever lies under it (the map's
    // terrain, the picture it marks), unless the recipe asks for a backdrop.
    QImage image(req.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (r.params.contains("bg")) FillBackdrop(image, r.Param("bg"), req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor disc = ColourParam(r, "disc", kStoneDark);
    QRadialGradient fill(QPointF(w * 0.4, h * 0.35), w * 0.6);
    fill.setColorAt(0, disc.lighter(150));
    fill.setColorAt(1, disc.darker(170));
    p.setBrush(fill);
    const double rim = std::max(1.5, w / 16);
    p.setPen(QPen(kGold, rim));
    const double inset = std::max(1.5, rim / 2 + 0.5);  // the whole rim stays inside the picture
    p.drawEllipse(QRectF(inset, inset, w - 2 * inset, h - 2 * inset));
    const double iconSide = w * r.RealParam("scale", 0.72);
    Ink ink = InkFor(ColourParam(r, "ink", kParchment));
    ink.outlineWidth = std::max(1.0, w / 48);
    ink.shadow = w >= 64 ? w / 48 : 0;  // large emblems get the depth of the dialog pictures
    PaintIcon(p, req.icons.Mask(r.Param("icon"), int(iconSide)),
              QRectF((w - iconSide) / 2, (h - iconSide) / 2, iconSide, iconSide), ink);
    return image;
}

QImage PaintButton(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kStoneDark);
    FillBackdrop(image, r.Param("bg", "stone"), req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Bevel: light top-left, dark bottom-right, then a sunken face.
    const double bevel = std::max(2.0, w / 16);
    p.fillRect(QRectF(0, 0, w, bevel), QColor(255, 240, 210, 60));
    p.fillRect(QRectF(0, 0, bevel, h), QColor(255, 240, 210, 60));
    p.fillRect(QRectF(0, h - bevel, w, bevel), QColor(0, 0, 0, 110));
    p.fillRect(QRectF(w - bevel, 0, bevel, h), QColor(0, 0, 0, 110));
    QRadialGradient face(QPointF(w / 2, h / 2), w * 0.6);
    face.setColorAt(0, QColor(0, 0, 0, 40));
    face.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(bevel, bevel, w - 2 * bevel, h - 2 * bevel), face);
    const double iconSide = w * r.RealParam("scale", 0.74);
    Ink ink = InkFor(ColourParam(r, "ink", kGold));
    ink.outlineWidth = 1;
    ink.shadow = 1.5;
    PaintIcon(p, req.icons.Mask(r.Param("icon"), int(iconSide)),
              QRectF((w - iconSide) / 2, (h - iconSide) / 2, iconSide, iconSide), ink);
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage PaintLogo(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    FillBackdrop(image, r.Param("bg", "dark"), req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A heater shield in the lord's colour with a gold rim.
    QPainterPath shield;
    const double l = w * 0.16, rgt = w * 0.84, top = h * 0.1, mid = h * 0.52, bottom = h * 0.92;
    shield.moveTo(l, top);
    shield.lineTo(rgt, top);
    shield.lineTo(rgt, mid);
    shield.quadTo(rgt, h * 0.8, w / 2, bottom);
    shield.quadTo(l, h * 0.8, l, mid);
    shield.closeSubpath();
    const QColor colour = ColourParam(r, "colour", kLordBlue);
    QLinearGradient fill(l, top, rgt, bottom);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(0.5, colour);
    fill.setColorAt(1, colour.darker(200));
    p.fillPath(shield.translated(w * 0.02, h * 0.02), QColor(0, 0, 0, 150));
    p.fillPath(shield, fill);
    // A darker diagonal band gives the arms some heraldry.
    p.save();
    p.setClipPath(shield);
    p.translate(w / 2, h / 2);
    p.rotate(-35);
    p.fillRect(QRectF(-w, -h * 0.07, 2 * w, h * 0.14), QColor(0, 0, 0, 50));
    p.restore();
    p.setPen(QPen(kGold, w / 30));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    const double iconSide = w * 0.46;
    Ink ink = InkFor(ColourParam(r, "ink", kGoldLight));
    ink.outlineWidth = w / 120;
    ink.shadow = w / 60;
    PaintIcon(p, req.icons.Mask(r.Param("icon"), int(iconSide)),
              QRectF((w - iconSide) / 2, h * 0.24, iconSide, iconSide), ink);
    PaintStud(p, QPointF(l, top), w / 26);
    PaintStud(p, QPointF(rgt, top), w / 26);
    PaintStud(p, QPointF(w / 2, bottom), w / 26);
    return image;
}

QImage PaintPlate(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kStoneDark);
    FillBackdrop(image, r.Param("bg", "stone"), req.seed);
    Vignette(image, 0.6);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, w, h * 0.5), QColor(255, 240, 210, 22));
    PaintGoldFrame(p, QRectF(0, 0, w, h), std::max(2.0, h / 14));
    return image;
}

// The tutorial's pointer: a broad arrow with an eye (look) or a hand (click) in its shaft, on plain
// white, which the game makes transparent so that only the arrow covers the screen.
QImage PaintPointer(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, Qt::white);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool left = r.Param("points", "left") == "left";
    p.save();
    if (!left) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const double head = std::min(w * 0.4, h * 0.9);
    QPainterPath arrow;
    arrow.moveTo(w * 0.03, h * 0.5);
    arrow.lineTo(w * 0.03 + head, h * 0.05);
    arrow.lineTo(w * 0.03 + head, h * 0.27);
    arrow.lineTo(w * 0.97, h * 0.27);
    arrow.lineTo(w * 0.97, h * 0.73);
    arrow.lineTo(w * 0.03 + head, h * 0.73);
    arrow.lineTo(w * 0.03 + head, h * 0.95);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(200, 40, 34));
    fill.setColorAt(1, kDeepRed.darker(140));
    p.fillPath(arrow, fill);
    p.setPen(QPen(kGoldDark, std::max(1.5, h / 30)));
    p.drawPath(arrow);
    p.restore();
    // The icon sits in the shaft, away from the tip.
    const double iconSide = h * 0.42;
    const double shaftLeft = w * 0.03 + head, shaftRight = w * 0.97;
    const double middle = (shaftLeft + shaftRight) / 2;
    const double x = left ? middle - iconSide / 2 : w - middle - iconSide / 2;
    Ink ink = InkFor(kGoldLight);
    ink.outlineWidth = 1;
    PaintIcon(p, req.icons.Mask(r.Param("icon", "eye-target"), int(iconSide)),
              QRectF(x, (h - iconSide) / 2, iconSide, iconSide), ink);
    return image;
}

QImage PaintToken(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    PaintLand(image);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ColourParam(r, "colour", kLordBlue);
    // A shadow on the grass grounds the figure.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(w * 0.14, h * 0.72, w * 0.72, h * 0.2));
    const double iconSide = w * r.RealParam("scale", 0.8);
    Ink ink = InkFor(ColourParam(r, "ink", kStoneLight));
    ink.outlineWidth = 1;
    PaintIcon(p, req.icons.Mask(r.Param("icon"), int(iconSide)),
              QRectF((w - iconSide) / 2, (h - iconSide) / 2 - h * 0.02, iconSide, iconSide), ink);
    // The lord's pennant on a pole, top right.
    p.setPen(QPen(QColor(30, 22, 14), 1.5));
    p.drawLine(QPointF(w * 0.82, h * 0.06), QPointF(w * 0.82, h * 0.5));
    QPainterPath pennant;
    pennant.moveTo(w * 0.82, h * 0.07);
    pennant.lineTo(w * 0.98, h * 0.15);
    pennant.lineTo(w * 0.82, h * 0.24);
    pennant.closeSubpath();
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(colour.lighter(115));
    p.drawPath(pennant);
    // A coloured ring marks whose piece it is even when it is drawn small.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, std::max(2.0, w / 20)));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return image;
}

}  // namespace artgen
