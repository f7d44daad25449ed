// Dungeon pictures: the room view (a chamber seen from its door, in perspective), the small grid
// cell of the same room seen from above, the unseen black cell and the door halves.

#include "canvas.h"
#include "painters.h"
#include "style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace artgen {

namespace {

// Stone blocks in rows with offset joints, lit by `light` (0..1) from the top left.
void PaintBlocks(QImage& image, const QRectF& area, double blockW, double blockH, uint32_t seed, double light) {
    const PeriodicNoise noise(seed, 256, 16, 3);
    // Clipping to the image keeps the direct pixel writes below within bounds. QRect's bottom()
    // and right() are inclusive, which is why both loops use <=.
    const QRect box = area.toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Pixels are written as whole QRgb values, so the image must have a 32-bit format.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The aligned box can start a fraction of a pixel before `area`. The negative offset
        // truncates to row 0, and its negative remainder counts as mortar below.
        const int row = int((y - area.top()) / blockH);
        const double offset = (row % 2) * blockW / 2;
        for (int x = box.left(); x <= box.right(); ++x) {
            const double bx = std::fmod(x - area.left() + offset, blockW), by = std::fmod(y - area.top(), blockH);
            const bool mortar = bx < 1.2 || by < 1.2;
            // The number is the same for every pixel of a block, so each block gets one even tone.
            // The multiplication wraps at 32 bits and its top byte picks a tone from 0.75 to 1.0:
            // the first block of row 0 gives byte 0 and 0.75, the second gives 225 and about 0.97.
            const uint32_t block = uint32_t(row * 131 + int((x - area.left() + offset) / blockW) * 71);
            const double tone = 0.75 + 0.25 * ((block * 2654435761u >> 24) & 0xff) / 255.0;
            QColor c = mortar ? QColor(22, 20, 18) : Shade(Mix(kStoneDark, kStone, noise.At(x, y)), tone * light);
            line[x] = c.rgb();
        }
    }
}

void PaintTorchGlow(QPainter& p, QPointF at, double radius, const QColor& colour) {
    QRadialGradient glow(at, radius);
    // Both stops share one colour and differ only in alpha, so the glow fades out without turning
    // dark at its edge.
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 120));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, radius, radius);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(at, radius * 0.04, radius * 0.07);
}

// A name not listed here, or none at all, gives the warm orange of a torch.
QColor LightColour(const QString& name) {
    if (name == "cold") return QColor(120, 160, 220);
    if (name == "green") return QColor(120, 220, 110);
    if (name == "red") return QColor(230, 60, 40);
    return QColor(255, 160, 60);
}

QImage PaintRoomView(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    const double w = req.size.width(), h = req.size.height();
    QImage image = NewCanvas(req.size, kBlack);
    // Back wall in the middle, the side walls, floor and ceiling as perspective trapezoids.
    const QRectF back(w * 0.3, h * 0.26, w * 0.4, h * 0.42);
    // Large dim blocks cover the whole picture, then smaller and brighter ones replace the middle,
    // so the back wall looks further away. Both passes write pixels directly and come before the
    // painter is opened.
    PaintBlocks(image, QRectF(0, 0, w, h), w / 10, h / 14, req.seed, 0.55);
    PaintBlocks(image, back, w / 22, h / 26, req.seed ^ 1, 0.8);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF floor, ceiling, leftWall, rightWall;
    // The four shapes share the back wall's corners, so they meet without gaps. Points go round
    // each outline in order; swapping two would make the polygon cross itself.
    floor << QPointF(0, h) << QPointF(w, h) << back.bottomRight() << back.bottomLeft();
    ceiling << QPointF(0, 0) << QPointF(w, 0) << back.topRight() << back.topLeft();
    leftWall << QPointF(0, 0) << back.topLeft() << back.bottomLeft() << QPointF(0, h);
    rightWall << QPointF(w, 0) << back.topRight() << back.bottomRight() << QPointF(w, h);
    QLinearGradient floorShade(0, h, 0, back.bottom());
    floorShade.setColorAt(0, QColor(74, 64, 52));
    floorShade.setColorAt(1, QColor(30, 26, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(floorShade);
    p.drawPolygon(floor);
    // Translucent black leaves the blocks visible underneath: alpha 150 darkens the ceiling by
    // about 59%, 70 the side walls by about 27%.
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPolygon(ceiling);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(leftWall);
    p.drawPolygon(rightWall);
    // Flagstone joints converging to the back.
    p.setPen(QPen(QColor(18, 16, 14, 160), 1));
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        p.drawLine(QPointF(w * t, h), QPointF(back.left() + back.width() * t, back.bottom()));
    }
    // The gaps between these fractions widen towards the viewer. The inset follows the floor's
    // slanted edge: at t = 0.42 it is 0.3w * 0.58 = 0.174w, so each joint ends where the side wall
    // begins.
    for (double t : {0.18, 0.42, 0.7}) {
        const double y = back.bottom() + (h - back.bottom()) * t;
        const double inset = back.left() * (1 - t);
        p.drawLine(QPointF(inset, y), QPointF(w - inset, y));
    }
    // Openings: a corridor runs on through the back wall, or leaves to both sides.
    const QString kind = r.Param("kind", "chamber");
    p.setPen(Qt::NoPen);
    if (kind == "corridor-ns" || kind == "stairs") {
        // The heights 0.28 and 0.72 add up to the whole back wall, so the doorway stands on the
        // floor line.
        QRectF arch(back.center().x() - back.width() * 0.16, back.top() + back.height() * 0.28, back.width() * 0.32,
                    back.height() * 0.72);
        QPainterPath door;
        door.moveTo(arch.bottomLeft());
        door.lineTo(arch.left(), arch.top() + arch.width() / 2);
        // A negative sweep runs clockwise in Qt, from the left side over the top to the right. A
        // positive one would bend the arch downwards.
        door.arcTo(QRectF(arch.left(), arch.top(), arch.width(), arch.width()), 180, -180);
        door.lineTo(arch.bottomRight());
        door.closeSubpath();
        p.fillPath(door, QColor(6, 5, 4));
    }
    if (kind == "corridor-ew") {
        for (int side = 0; side < 2; ++side) {
            QPolygonF opening;
            // x0 is the end nearer the viewer and x1 the further one; the second pass mirrors
            // both. The near side is 0.56h tall and the far side 0.36h, which gives the opening
            // its perspective.
            const double x0 = side ? w - w * 0.08 : w * 0.08, x1 = side ? w - w * 0.22 : w * 0.22;
            opening << QPointF(x0, h * 0.3) << QPointF(x1, h * 0.36) << QPointF(x1, h * 0.72) << QPointF(x0, h * 0.86);
            p.setBrush(QColor(6, 5, 4));
            p.drawPolygon(opening);
        }
    }
    if (kind == "cave") {
        // Rough rock: stalactites from the ceiling and boulders on the floor.
        Rng rng(req.seed);
        p.setBrush(QColor(40, 36, 32));
        for (int i = 0; i < 14; ++i) {
            // The three numbers are drawn in this order for each stone, so reordering them changes
            // the picture a given seed produces.
            const double x = rng.Range(0, w), len = rng.Range(h * 0.06, h * 0.2), half = rng.Range(w * 0.01, w * 0.03);
            QPolygonF tip;
            tip << QPointF(x - half, 0) << QPointF(x + half, 0) << QPointF(x, len);
            p.drawPolygon(tip);
        }
    }
    const QColor light = LightColour(r.Param("light"));
    PaintTorchGlow(p, QPointF(w * 0.12, h * 0.34), w * 0.28, light);
    PaintTorchGlow(p, QPointF(w * 0.88, h * 0.34), w * 0.28, light);
    if (r.params.contains("icon")) {
        // The icon stands with its lower edge at 90% of the height. In a 400 x 300 view the
        // default scale gives a side of 150, from y = 120 to 270.
        const double side = std::min(w, h) * r.RealParam("scale", 0.5);
        Ink ink = InkFor(NamedColour(r.Param("ink", "parchment")));
        ink.outlineWidth = 1.5;
        ink.shadow = side / 30;
        const QRectF box(w / 2 - side / 2, h * 0.9 - side, side, side);
        PaintIcon(p, req.icons.Mask(r.Param("icon"), int(side)), box, ink);
    }
    // The vignette works on the image itself, so the painter is finished first. The gold frame
    // follows with a new painter and is therefore not darkened.
    p.end();
    Vignette(image, 0.7);
    QPainter frame(&image);
    PaintGoldFrame(frame, QRectF(0, 0, w, h), std::max(3.0, w / 70));
    return image;
}

// The room seen from above on the dungeon grid: a floor, the walls and the room's icon.
QImage PaintRoomCell(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    const double w = req.size.width(), h = req.size.height();
    QImage image = NewCanvas(req.size, QColor(8, 7, 6));
    const QString kind = r.Param("kind", "chamber");
    // The unseen cell returns early and uses a fixed seed instead of the request's, so cells of
    // one size look alike and give nothing away about the room.
    if (kind == "unseen") {
        FillBackdrop(image, "dark", 3);
        Vignette(image, 0.9);
        return image;
    }
    PaintBlocks(image, QRectF(0, 0, w, h), w / 5, h / 6, req.seed, 0.45);
    QRectF floor(w * 0.12, h * 0.12, w * 0.76, h * 0.76);
    // Corridor floors run right to the two opposite edges of the cell, while other rooms keep a
    // band of wall all round.
    if (kind == "corridor-ns") floor = QRectF(w * 0.34, 0, w * 0.32, h);
    if (kind == "corridor-ew") floor = QRectF(0, h * 0.32, w, h * 0.36);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(floor.topLeft(), floor.bottomRight());
    shade.setColorAt(0, QColor(104, 92, 74));
    shade.setColorAt(1, QColor(60, 52, 42));
    p.setPen(QPen(QColor(14, 12, 10), 1.5));
    p.setBrush(shade);
    QPainterPath outline;
    // An ellipse cuts off the corners of its rectangle, so the cave's is grown by 4% on each side
    // to make up some of the area.
    if (kind == "cave") outline.addEllipse(floor.adjusted(-w * 0.04, -h * 0.04, w * 0.04, h * 0.04));
    else outline.addRect(floor);
    p.drawPath(outline);
    // Flagstone joints, kept inside the floor.
    p.save();
    p.setClipPath(outline);
    p.setPen(QPen(QColor(30, 26, 22, 140), 0.8));
    // The joints are 10 pixels apart at any cell size, starting one step in from the edge. A
    // 60-pixel cell has its floor from 7.2 to 52.8 and gets joints at 17.2, 27.2, 37.2 and 47.2.
    for (double x = floor.left() + 10; x < floor.right(); x += 10)
        p.drawLine(QPointF(x, floor.top()), QPointF(x, floor.bottom()));
    for (double y = floor.top() + 10; y < floor.bottom(); y += 10)
        p.drawLine(QPointF(floor.left(), y), QPointF(floor.right(), y));
    p.restore();
    // A corridor shows no icon even when its recipe names one.
    if (r.params.contains("icon") && !kind.startsWith(QLatin1String("corridor"))) {
        const double side = std::min(w, h) * 0.56;
        Ink ink = InkFor(NamedColour(r.Param("ink", "parchment")));
        ink.outlineWidth = 1;
        ink.shadow = 1.5;
        PaintIcon(p, req.icons.Mask(r.Param("icon"), int(side)), QRectF((w - side) / 2, (h - side) / 2, side, side),
                  ink);
    }
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

}  // namespace

// Only the width decides: up to and including 120 pixels the room is a grid cell, from 121 on it
// is the perspective view.
QImage PaintRoom(const PaintRequest& req) { return req.size.width() <= 120 ? PaintRoomCell(req) : PaintRoomView(req); }

QImage PaintDoor(const PaintRequest& req) {
    const double w = req.size.width(), h = req.size.height();
    QImage image = NewCanvas(req.size, QColor(20, 14, 10));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, w, h);
    wood.setColorAt(0, QColor(150, 100, 54));
    wood.setColorAt(1, QColor(84, 54, 28));
    p.fillRect(QRectF(1, 1, w - 2, h - 2), wood);
    // Planks run along the door's long side; iron bands across them.
    const bool across = w >= h;
    p.setPen(QPen(QColor(40, 26, 14), 0.8));
    // t takes 0.33, 0.66 and 0.99, so the first two lines divide three planks and the last falls
    // at the far edge.
    for (double t = 0.33; t < 1; t += 0.33) {
        if (across) p.drawLine(QPointF(1, h * t), QPointF(w - 1, h * t));
        else p.drawLine(QPointF(w * t, 1), QPointF(w * t, h - 1));
    }
    // The pen's default square caps carry the bands half their width past both ends, so the border
    // is drawn after them. A door 24 pixels across gets bands 4 pixels wide.
    p.setPen(QPen(QColor(60, 62, 66), std::max(1.0, std::min(w, h) / 6)));
    if (across) {
        p.drawLine(QPointF(w * 0.25, 1), QPointF(w * 0.25, h - 1));
        p.drawLine(QPointF(w * 0.75, 1), QPointF(w * 0.75, h - 1));
    } else {
        p.drawLine(QPointF(1, h * 0.25), QPointF(w - 1, h * 0.25));
        p.drawLine(QPointF(1, h * 0.75), QPointF(w - 1, h * 0.75));
    }
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

}  // namespace artgen
