/*
 * Paints the common parts of generated pictures: noisy backdrops, frames, tinted icons, captions
 * and a vignette. FillBackdrop and Vignette rewrite the pixels of an image in place, while the
 * Paint functions draw through a QPainter that the caller has opened. PaintIcon is built on
 * BlurAlpha and Tinted, which turn one mask into its glow, shadow, outline and fill. The frames,
 * icons and captions restore the painter's state when done; PaintStud does not.
 */
#include "canvas.h"

#include "style.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The dark colour is used far from the light and the light one near its centre. Grain scales both
// noise layers in FillBackdrop.
struct BackdropColours {
    QColor dark, light;
    double grain;  // strength of the noise texture
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const QHash<QString, BackdropColours>& Backdrops() {
    static const QHash<QString, BackdropColours> styles{
        {"stone", {{34, 31, 28}, {124, 115, 102}, 0.35}}, {"parchment", {{128, 100, 62}, {236, 220, 182}, 0.30}},
        {"night", {{6, 8, 20}, {46, 58, 100}, 0.20}},     {"blood", {{26, 4, 4}, {150, 32, 26}, 0.30}},
        {"forest", {{8, 20, 10}, {70, 102, 54}, 0.35}},   {"cave", {{12, 10, 9}, {92, 76, 56}, 0.40}},
        {"fire", {{40, 8, 4}, {222, 112, 36}, 0.30}},     {"gold", {{64, 42, 12}, {226, 184, 96}, 0.30}},
        {"arcane", {{16, 6, 28}, {104, 60, 150}, 0.28}},  {"sea", {{6, 18, 32}, {54, 106, 136}, 0.28}},
        {"dusk", {{28, 14, 28}, {180, 96, 62}, 0.22}},    {"ice", {{20, 34, 52}, {170, 206, 226}, 0.22}},
        {"dark", {{8, 7, 6}, {52, 46, 40}, 0.30}},
    };
    return styles;
}

}  // namespace

// FillBackdrop replaces an unknown style with stone without a word, so this is the way to find out
// beforehand.
bool IsBackdropStyle(const QString& style) { return Backdrops().contains(style); }

void FillBackdrop(QImage& image, const QString& style, uint32_t seed) {
    // The fallback is looked up in the same table, so the "stone" entry must stay there.
    const BackdropColours colours = Backdrops().value(style, Backdrops().value(QStringLiteral("stone")));
    const int w = image.width(), h = image.height();
    // The smallest power of two that covers the longer side, and at least 8: for 300 by 200 pixels
    // log2 is about 8.2, rounded up to 9, which gives 512.
    const int period = 1 << int(std::ceil(std::log2(std::max({w, h, 8}))));
    // The lower limits matter for small pictures: with a period of 8, period / 64 is 0 and is
    // raised to 2.
    const PeriodicNoise cloud(seed, period, std::max(2, period / 64), 4);
    // A changed seed keeps the fine grain from following the cloud pattern, yet the same seed
    // still gives the same picture.
    const PeriodicNoise grain(seed ^ 0x5bd1e995u, period, std::max(4, period / 4), 2);
    // The light sits a little above the middle. Its radius reaches beyond the corners: at 100 by
    // 100 it is about 87.7 and the bottom corners are 76.6 away, so they keep about 0.13 of the
    // light.
    const double cx = w * 0.5, cy = h * 0.42, radius = std::hypot(w * 0.62, h * 0.62);
    for (int y = 0; y < h; ++y) {
        // Pixels are written as 32-bit values, so the image must have a 32-bit format.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double light = std::clamp(1.0 - std::hypot(x - cx, y - cy) / radius, 0.0, 1.0);
            const double n = cloud.At(x, y) - 0.5, g = grain.At(x, y) - 0.5;
            // Light alone reaches at most 0.85, which leaves the noise room to brighten the
            // centre. With grain 0.35, a cloud value 0.25 above its midpoint adds 0.25 * 0.35 *
            // 1.6 = 0.14.
            const double t = std::clamp(light * 0.85 + n * colours.grain * 1.6 + g * colours.grain * 0.5, 0.0, 1.0);
            line[x] = Mix(colours.dark, colours.light, t).rgb();
        }
    }
}

// Sets pen and brush without restoring them, so callers save the painter first, as PaintGoldFrame
// does.
void PaintStud(QPainter& p, QPointF centre, double radius) {
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, kGold.lighter(160));
    shine.setColorAt(0.6, kGold);
    shine.setColorAt(1, kGold.darker(220));
    p.setPen(QPen(QColor(20, 16, 12), std::max(0.8, radius / 4)));
    p.setBrush(shine);
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - radius);
    diamond.lineTo(centre.x() + radius, centre.y());
    diamond.lineTo(centre.x(), centre.y() + radius);
    diamond.lineTo(centre.x() - radius, centre.y());
    diamond.closeSubpath();
    p.drawPath(diamond);
}

void PaintGoldFrame(QPainter& p, const QRectF& area, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its line, so moving the rectangle in by half the width keeps the gold
    // stroke inside the area.
    const QRectF outer = area.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QLinearGradient gold(area.topLeft(), area.bottomRight());
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(0.35, kGold);
    gold.setColorAt(0.7, kGoldDark);
    gold.setColorAt(1, kGold);
    p.setBrush(Qt::NoBrush);
    // Drawn first and two units wider, so a dark rim of one unit stays visible on both sides of
    // the gold.
    p.setPen(QPen(QColor(10, 8, 6), width + 2));
    p.drawRect(outer);
    p.setPen(QPen(QBrush(gold), width));
    p.drawRect(outer);
    if (width >= 3) {
        p.setPen(QPen(QColor(40, 26, 8), 1));
        p.drawRect(outer.adjusted(width / 2 + 0.5, width / 2 + 0.5, -width / 2 - 0.5, -width / 2 - 0.5));
    }
    // The studs are centred on the corners of the stroke and reach past the area: at width 10 the
    // radius is 11 and the centre lies 5 inside, so the tips stand 6 outside.
    const double stud = std::max(2.0, width * 1.1);
    for (QPointF corner : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()})
        PaintStud(p, corner, stud);
    p.restore();
}

void PaintStoneFrame(QPainter& p, const QRectF& area, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRect(area);
    // The second rectangle cuts a hole: a painter path fills by the odd-even rule unless told
    // otherwise, so only the band between the two is painted.
    band.addRect(area.adjusted(width, width, -width, -width));
    QLinearGradient stone(area.topLeft(), area.bottomRight());
    stone.setColorAt(0, kStoneLight);
    stone.setColorAt(0.45, kStone);
    stone.setColorAt(1, kStoneDark);
    p.fillPath(band, stone);
    p.setPen(QPen(QColor(18, 16, 14), 1));
    p.setBrush(Qt::NoBrush);
    // Half a unit puts a one-unit pen on pixel centres, which keeps the line sharp under
    // antialiasing when the area has whole coordinates.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawRect(area.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5));
    p.restore();
}

Ink InkFor(const QColor& colour) {
    // Only the two fill colours are set; glow, shadow and outline keep the defaults of Ink until
    // the caller changes them.
    Ink ink;
    ink.top = Mix(colour, QColor(255, 250, 235), 0.45);
    ink.bottom = Shade(colour, 0.6);
    return ink;
}

QImage BlurAlpha(const QImage& source, int radius) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 1) return image;
    const int w = image.width(), h = image.height();
    std::vector<int> alpha(size_t(w) * h), temp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Three box blurs in a row come close to a Gaussian blur. Each averages along the rows into
    // temp and then down the columns back into alpha, because averaging in place would mix in
    // values already blurred.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The window is cut off at the border and divided by the pixels really counted, so
                // edges do not fade: at x = 0 with radius 2 it averages three values.
                int sum = 0, count = 0;
                for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k, ++count)
                    sum += alpha[size_t(y) * w + k];
                temp[size_t(y) * w + x] = sum / count;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0, count = 0;
                for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k, ++count)
                    sum += temp[size_t(k) * w + x];
                alpha[size_t(y) * w + x] = sum / count;
            }
    }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha[size_t(y) * w + x];
            line[x] = qRgba(a, a, a, a);  // white, premultiplied
        }
    }
    return image;
}

// The mask filled with a brush (keeps the mask's alpha).
static QImage Tinted(const QImage& mask, const QBrush& brush) {
    QImage out = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn takes the colour from the brush and scales it by the alpha already in the image, so
    // the mask's own colours do not matter.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), brush);
    return out;
}

void PaintIcon(QPainter& p, const QImage& mask, const QRectF& target, const Ink& ink) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Target units for each mask pixel; the lower limit of 1 avoids a division by zero for an
    // empty mask.
    const double scale = target.width() / std::max(1, mask.width());
    if (ink.glow.isValid()) {
        const int radius = std::max(2, mask.width() / 20);
        QImage glow = Tinted(BlurAlpha(mask, radius), ink.glow);
        p.drawImage(target.adjusted(-2, -2, 2, 2), glow);
        // Drawing it again strengthens the soft edge: half coverage becomes three quarters.
        p.drawImage(target.adjusted(-2, -2, 2, 2), glow);
    }
    if (ink.shadow > 0) {
        // The blur runs on the mask before scaling, so the shadow distance is converted to mask
        // pixels: a shadow of 4 at scale 0.25 gives a radius of 8.
        const QImage shadow = Tinted(BlurAlpha(mask, std::max(1, int(ink.shadow / scale / 2))), QColor(0, 0, 0, 190));
        p.drawImage(target.translated(ink.shadow, ink.shadow), shadow);
    }
    if (ink.outlineWidth > 0) {
        const QImage outline = Tinted(mask, ink.outline);
        const double r = ink.outlineWidth;
        // Eight copies, 45 degrees apart, merge into a rim around the icon; the fill drawn
        // afterwards covers their middle.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawImage(target.translated(r * std::cos(a), r * std::sin(a)), outline);
        }
    }
    // The gradient runs over the mask's height, not the target's, because the tinting is done
    // before the picture is scaled.
    QLinearGradient fill(0, 0, 0, mask.height());
    fill.setColorAt(0, ink.top);
    fill.setColorAt(1, ink.bottom);
    p.drawImage(target, Tinted(mask, fill));
    p.restore();
}

void PaintCaption(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour, int flags) {
    p.save();
    p.setFont(SerifFont(pixelSize));
    const int align = flags | Qt::TextWordWrap;
    p.setPen(QColor(8, 6, 4));
    // Eight dark copies, one unit off in each direction, form an outline that keeps the text
    // readable on any backdrop.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) p.drawText(box.translated(dx, dy), align, text);
    p.setPen(colour);
    p.drawText(box, align, text);
    p.restore();
}

void Vignette(QImage& image, double strength) {
    const int w = image.width(), h = image.height();
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            // Offsets run from -1 to 1, so a corner gives 2 * 0.5 - 0.1 = 0.9 and the middle of an
            // edge 0.4; at strength 0.5 the factors are 0.55 and 0.8. Near the centre the term is
            // clamped to 0 and nothing darkens.
            const double f = 1.0 - strength * std::clamp((dx * dx + dy * dy) * 0.5 - 0.1, 0.0, 1.0);
            const QColor c = Shade(QColor::fromRgb(line[x]), f);
            // Written back fully opaque, so any transparency the image had is lost here.
            line[x] = qRgb(c.red(), c.green(), c.blue());
        }
    }
}

}  // namespace artgen
