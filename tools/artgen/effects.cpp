#include "effects.h"

#include "canvas.h"
#include "style.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

// Maps the colour of every pixel; its transparency stays (pictures are unpremultiplied here).
void MapPixels(QImage& image, const std::function<QColor(const QColor&, int, int)>& map) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor mapped = map(QColor::fromRgb(line[x]), x, y);
            line[x] = qRgba(mapped.red(), mapped.green(), mapped.blue(), qAlpha(line[x]));
        }
    }
}

double Luma(const QColor& c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; }

void Grey(QImage& image) {
    MapPixels(image, [](const QColor& c, int, int) {
        const int v = int(Luma(c) * 170 + 18);
        return QColor(v, v, v);
    });
}

void Red(QImage& image) {
    // The hit flash: a blood-red wash that keeps the shapes, and a hot glowing rim so the flash
    // shows even on a picture that is red already (the red lord's arms).
    const int w = image.width(), h = image.height();
    const double rim = std::max(3.0, std::min(w, h) / 14.0);
    MapPixels(image, [&](const QColor& c, int x, int y) {
        const double l = Luma(c);
        const QColor washed(std::clamp(int(70 + l * 230), 0, 255), int(c.green() * 0.25 + l * 20), int(c.blue() * 0.25 + l * 16));
        const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
        return Mix(washed, QColor(255, 196, 150), std::clamp(1 - edge / rim, 0.0, 1.0) * 0.85);
    });
}

void Gold(QImage& image) {
    // Map lightness onto a dark-bronze to pale-gold ramp: the look of the theme pictures.
    MapPixels(image, [](const QColor& c, int, int) {
        const double l = std::pow(Luma(c), 0.85);
        return l < 0.5 ? Mix(QColor(28, 18, 6), kGold, l * 2) : Mix(kGold, QColor(255, 240, 196), (l - 0.5) * 2);
    });
    QPainter p(&image);
    PaintGoldFrame(p, QRectF(0, 0, image.width(), image.height()), std::max(2.0, image.width() / 34.0));
}

void Preview(QImage& image) {
    // Locked scenarios show their pictures dimmed behind a veil of diagonal lines.
    MapPixels(image, [](const QColor& c, int x, int y) {
        const QColor dim = Shade(Mix(c, QColor(60, 50, 40), 0.3), 0.68);
        return ((x + y) % 6 == 0) ? Shade(dim, 0.6) : dim;
    });
}

void Selected(QImage& image) {
    MapPixels(image, [](const QColor& c, int, int) { return Shade(c, 1.25); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height(), pen = std::max(2.0, w / 16);
    p.setPen(QPen(kGoldLight, pen));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pen / 2, pen / 2, w - pen, h - pen));
}

void Highlight(QImage& image) {
    // Fields in reach: a clear blue wash and a bright blue border.
    MapPixels(image, [](const QColor& c, int, int) { return Mix(c, QColor(70, 130, 255), 0.38); });
    QPainter p(&image);
    const double w = image.width(), h = image.height();
    p.setPen(QPen(QColor(150, 200, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
}

}  // namespace

bool IsEffect(const QString& name) {
    return name == "grey" || name == "red" || name == "gold" || name == "preview" || name == "selected" || name == "highlight";
}

void ApplyEffect(QImage& image, const QString& name) {
    if (name == "grey") Grey(image);
    else if (name == "red") Red(image);
    else if (name == "gold") Gold(image);
    else if (name == "preview") Preview(image);
    else if (name == "selected") Selected(image);
    else if (name == "highlight") Highlight(image);
}

}  // namespace artgen
