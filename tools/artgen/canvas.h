#pragma once
// Shared drawing pieces: textured backdrops, gold and stone frames, icons with gradient ink,
// outlines and shadows, captions. Every painter builds on these so the pictures match.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace artgen {

// A textured, vignetted backdrop filling the whole image. Styles: stone, parchment, night, blood,
// forest, cave, fire, gold, arcane, sea, dusk, ice, dark. Unknown styles fall back to stone.
void FillBackdrop(QImage& image, const QString& style, uint32_t seed);
bool IsBackdropStyle(const QString& style);

// A double gold line with studs at the corners, `width` pixels wide, along the inside of `area`.
void PaintGoldFrame(QPainter& painter, const QRectF& area, double width);
// A bevelled stone border along the inside of `area`.
void PaintStoneFrame(QPainter& painter, const QRectF& area, double width);
// A gold stud (a small shining diamond).
void PaintStud(QPainter& painter, QPointF centre, double radius);

// How an icon's shape is filled.
struct Ink {
    QColor top;     // gradient from top ...
    QColor bottom;  // ... to bottom
    QColor outline{12, 8, 6};
    double outlineWidth = 0;  // pixels; helps small icons stay readable
    double shadow = 0;        // drop-shadow offset in pixels
    QColor glow;              // soft halo behind the icon when valid
};

// The ink for a named colour: a lit gradient of that colour.
Ink InkFor(const QColor& colour);

// Paints an icon mask (from IconLibrary::Mask) into `target` with the given ink.
void PaintIcon(QPainter& painter, const QImage& mask, const QRectF& target, const Ink& ink);

// A copy of `image` whose alpha is blurred by a box blur of `radius` (three passes).
QImage BlurAlpha(const QImage& image, int radius);

// Centred text with a dark outline so it reads on any backdrop.
void PaintCaption(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
                  int flags = 0x0084 /* Qt::AlignCenter */);

// Darkens the border of the image (the vignette of old pictures); strength 0..1.
void Vignette(QImage& image, double strength);

}  // namespace artgen
