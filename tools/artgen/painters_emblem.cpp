// The program's icon: the game's emblem in gold on a heater shield with a gold rim, on a transparent
// ground. It is drawn as an SVG document first; the raster sizes are that document rendered, so the
// scalable icon and every PNG size show the same picture.

#include "painters.h"
#include "style.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artgen {

namespace {

// Outline of the shield on the 512 x 512 view box.
constexpr const char* kShieldPath = "M 72 40 L 440 40 L 440 250 Q 440 400 256 488 Q 72 400 72 250 Z";

QColor ColourOr(const Recipe& r, const QString& key, const QColor& fallback) {
    const QColor c = NamedColour(r.Param(key));
    return c.isValid() ? c : fallback;
}

QByteArray Hex(const QColor& c) {
    return c.name(QColor::HexRgb).toLatin1();
}

QByteArray Stop(double offset, const QColor& c) {
    return "<stop offset=\"" + QByteArray::number(offset) + "\" stop-color=\"" + Hex(c) + "\"/>";
}

// The icon's SVG body with its colour replaced by `fill` and, when given, an outline stroke.
QByteArray Recoloured(QByteArray body, const QByteArray& fill, const QByteArray& stroke, double strokeWidth) {
    body.replace("currentColor", fill);
    if (stroke.isEmpty()) return body;
    return "<g stroke=\"" + stroke + "\" stroke-width=\"" + QByteArray::number(strokeWidth) +
           "\" stroke-linejoin=\"round\">" + body + "</g>";
}

}  // namespace

QByteArray EmblemSvg(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    const QColor shield = ColourOr(r, "colour", kDeepRed);
    const QColor ink = ColourOr(r, "ink", kGoldLight);
    const QByteArray body = req.icons.Body(r.Param("icon"));
    const QByteArray w = QByteArray::number(req.size.width()), h = QByteArray::number(req.size.height());

    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
                     "\" height=\"" + h +
                     "\" viewBox=\"0 0 512 512\">\n<defs>\n"
                     "<linearGradient id=\"shield\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">" +
                     Stop(0, shield.lighter(150)) + Stop(0.5, shield) + Stop(1, shield.darker(220)) +
                     "</linearGradient>\n"
                     "<linearGradient id=\"ink\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">" +
                     Stop(0, Mix(ink, QColor(255, 250, 235), 0.45)) + Stop(1, Shade(ink, 0.6)) +
                     "</linearGradient>\n</defs>\n";
    // Shadow, shield, rim.
    svg += "<path d=\"" + QByteArray(kShieldPath) +
           "\" fill=\"#000000\" fill-opacity=\"0.45\" transform=\"translate(10 12)\"/>\n";
    svg += "<path d=\"" + QByteArray(kShieldPath) + "\" fill=\"url(#shield)\" stroke=\"" + Hex(kGold) +
           "\" stroke-width=\"22\" stroke-linejoin=\"round\"/>\n";
    svg += "<path d=\"" + QByteArray(kShieldPath) + "\" fill=\"none\" stroke=\"" + Hex(kGoldDark) +
           "\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n";
    // The emblem, 300 units wide, above the shield's point: a dark outline drawn first keeps it
    // readable at 16 pixels, then the gold fill.
    const QByteArray place = "<g transform=\"translate(106 92) scale(0.5859375)\">";
    svg += place + Recoloured(body, Hex(kBlack), Hex(kBlack), 28) + "</g>\n";
    svg += place + Recoloured(body, "url(#ink)", {}, 0) + "</g>\n";
    svg += "</svg>\n";
    return svg;
}

QImage PaintEmblem(const PaintRequest& req) {
    QImage image(req.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(EmblemSvg(req));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, req.size.width(), req.size.height()));
    return image;
}

}  // namespace artgen
