// Large decorative pictures: the main window and intro backgrounds, the tall story picture of the
// intro, frame ornaments and the parchment of the tutorial panels.

#include "canvas.h"
#include "painters.h"
#include "style.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>

namespace artgen {

namespace {

// A dark hall of stone with a hanging banner on each side and torches.
void PaintHall(QImage& image, uint32_t seed) {
    FillBackdrop(image, "stone", seed);
    const double w = image.width(), h = image.height();
    // Blocks scale with the picture but stay at least 24 pixels wide: 1280 pixels across gives
    // about 71 x 32, and 300 gives 24 x 10.9.
    const double blockW = std::max(24.0, w / 18), blockH = blockW / 2.2;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Mortar joints over the texture make it a wall of dressed stone.
    p.setPen(QPen(QColor(14, 12, 10, 170), std::max(1.0, w / 700)));
    for (int row = 0; row * blockH < h; ++row) {
        const double y = row * blockH;
        p.drawLine(QPointF(0, y), QPointF(w, y));
        // Odd rows start half a block in, so the upright joints are staggered from row to row.
        for (double x = (row % 2) * blockW / 2; x < w; x += blockW) p.drawLine(QPointF(x, y), QPointF(x, y + blockH));
    }
    // The painter has to be finished here, as the vignette changes the image directly and
    // PaintBackground opens its own painter on it afterwards.
    p.end();
    Vignette(image, 0.9);
}

void PaintBanner(QPainter& p, QRectF area, const QColor& colour, const QImage& emblem) {
    QPainterPath cloth;
    cloth.moveTo(area.topLeft());
    cloth.lineTo(area.topRight());
    cloth.lineTo(area.right(), area.bottom());
    // The middle of the lower edge is pulled up by 35% of the width, which cuts the cloth into two
    // tails.
    cloth.lineTo(area.center().x(), area.bottom() - area.width() * 0.35);
    cloth.lineTo(area.left(), area.bottom());
    cloth.closeSubpath();
    QLinearGradient fold(area.left(), 0, area.right(), 0);
    fold.setColorAt(0, colour.darker(190));
    fold.setColorAt(0.3, colour);
    fold.setColorAt(0.55, colour.darker(140));
    fold.setColorAt(0.8, colour.lighter(115));
    fold.setColorAt(1, colour.darker(200));
    // The shadow is the same outline moved down and to the right, and must be painted before the
    // cloth that covers most of it.
    p.fillPath(cloth.translated(area.width() * 0.04, area.width() * 0.04), QColor(0, 0, 0, 130));
    p.fillPath(cloth, fold);
    p.setPen(QPen(kGold, std::max(1.5, area.width() / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
    p.setPen(QPen(kGoldDark, std::max(2.0, area.width() / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(area.left() - area.width() * 0.1, area.top()),
               QPointF(area.right() + area.width() * 0.1, area.top()));
    const double side = area.width() * 0.7;
    Ink ink = InkFor(kGold);
    ink.outlineWidth = 1.5;
    PaintIcon(p, emblem, QRectF(area.center().x() - side / 2, area.top() + area.height() * 0.22, side, side), ink);
}

// `at` is the foot of the flame: the flame rises 1.2 sizes above it and the stick hangs 1.6 below.
// The glow reaches five sizes and goes first so that it lies behind both.
void PaintTorch(QPainter& p, QPointF at, double size) {
    QRadialGradient glow(at, size * 5);
    glow.setColorAt(0, QColor(255, 170, 70, 120));
    glow.setColorAt(1, QColor(255, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size * 5, size * 5);
    p.setBrush(QColor(60, 40, 24));
    p.drawRect(QRectF(at.x() - size * 0.15, at.y(), size * 0.3, size * 1.6));
    QPainterPath flame;
    flame.moveTo(at.x() - size * 0.35, at.y());
    flame.quadTo(at.x() - size * 0.3, at.y() - size * 0.7, at.x(), at.y() - size * 1.2);
    flame.quadTo(at.x() + size * 0.3, at.y() - size * 0.7, at.x() + size * 0.35, at.y());
    flame.closeSubpath();
    QLinearGradient fire(0, at.y() - size * 1.2, 0, at.y());
    fire.setColorAt(0, QColor(255, 240, 160));
    fire.setColorAt(1, QColor(230, 90, 20));
    p.fillPath(flame, fire);
}

QString ReadText(const Recipe& r) {
    QFile file(r.Param("textfile"));
    // Text mode turns CR LF into a bare newline, which PaintStory needs to find blank lines in
    // files with Windows line ends. The recipe's own text is used only when the file can't be
    // opened; a file that opens but is empty gives an empty story.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) return QTextStream(&file).readAll();
    return r.Param("text");
}

}  // namespace

QImage PaintBackground(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    PaintHall(image, req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString layout = r.Param("layout", "hall");
    if (layout == "hall") {
        const double bw = w * 0.11, bh = h * 0.5;
        // The mask is requested at the full banner width although PaintBanner draws it at 0.7 of
        // that, so it is scaled down rather than up.
        const QImage emblem = req.icons.Mask(r.Param("icon", "crowned-skull"), int(bw));
        PaintBanner(p, QRectF(w * 0.06, h * 0.06, bw, bh), kDeepRed, emblem);
        PaintBanner(p, QRectF(w * 0.94 - bw, h * 0.06, bw, bh), kDeepRed, emblem);
        PaintTorch(p, QPointF(w * 0.26, h * 0.3), w * 0.018);
        PaintTorch(p, QPointF(w * 0.74, h * 0.3), w * 0.018);
    } else {
        // The intro: torches beside a dark viewport where the story scrolls past.
        const QRectF view(r.IntParam("viewx", 131), r.IntParam("viewy", 35), r.IntParam("vieww", 500),
                          r.IntParam("viewh", 250));
        // The dark ground and its frame reach 8 pixels beyond the viewport on each side.
        p.fillRect(view.adjusted(-8, -8, 8, 8), QColor(10, 8, 6));
        PaintGoldFrame(p, view.adjusted(-8, -8, 8, 8), 5);
        // Each torch is centred in the margin beside the viewport. With the default view from 131
        // to 631 and a picture 762 wide they stand at x = 65.5 and 696.5.
        PaintTorch(p, QPointF(view.left() / 2, h * 0.4), 14);
        PaintTorch(p, QPointF((view.right() + w) / 2, h * 0.4), 14);
    }
    const QString title = r.Param("title");
    if (!title.isEmpty()) {
        QFont font = SerifFont(int(h * 0.08));
        font.setLetterSpacing(QFont::PercentageSpacing, 115);
        p.setFont(font);
        const QRectF box(0, h * 0.04, w, h * 0.12);
        // The dark copy, moved by 3 pixels, goes down before the gold one so that it reads as a
        // shadow against the stone.
        p.setPen(QColor(0, 0, 0, 200));
        p.drawText(box.translated(3, 3), Qt::AlignCenter, title);
        p.setPen(kGold);
        p.drawText(box, Qt::AlignCenter, title);
    }
    PaintGoldFrame(p, QRectF(0, 0, w, h), std::max(4.0, w / 160));
    return image;
}

QImage PaintStory(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kBlack);
    FillBackdrop(image, "dark", req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Paragraphs are separated by blank lines; each gets an ornament above it. The text starts one
    // viewport below the top so it rises into view from the bottom edge.
    const QStringList paragraphs = ReadText(r).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    // Splitting always yields at least one entry, so the modulo in the loop never divides by zero.
    // With fewer emblems than paragraphs they repeat in turn.
    const QStringList emblems = r.Param("icons", "crowned-skull").split(',');
    const double viewport = r.RealParam("lead", 250);
    // One viewport stays empty at each end, so the story can also scroll out completely. With h =
    // 2000, a lead of 250 and four paragraphs, step is 375, the sections start at 250, 625, 1000
    // and 1375, and the last ends at 1750. max() covers a story without paragraphs.
    const double step = (h - 2 * viewport) / std::max<qsizetype>(1, paragraphs.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const double top = viewport + i * step;
        const double side = 56;
        const QImage mask = req.icons.Mask(emblems[i % emblems.size()].trimmed(), int(side));
        Ink ink = InkFor(kGold);
        ink.outlineWidth = 1;
        ink.shadow = 2;
        PaintIcon(p, mask, QRectF((w - side) / 2, top, side, side), ink);
        p.setPen(QPen(kGoldDark, 1.5));
        p.drawLine(QPointF(w * 0.2, top + side / 2), QPointF(w / 2 - side * 0.7, top + side / 2));
        p.drawLine(QPointF(w / 2 + side * 0.7, top + side / 2), QPointF(w * 0.8, top + side / 2));
        // Line breaks and repeated spaces inside a paragraph become single spaces, so the wrapping
        // of the source text does not show in the picture.
        const QString text = paragraphs[i].simplified();
        const bool heading = i == 0;
        // The emblem and its spacing take 76 pixels of each step and the text gets the rest, 299
        // of 375. More or longer paragraphs therefore need a taller picture.
        PaintCaption(p, QRectF(w * 0.08, top + side + 10, w * 0.84, step - side - 20), text, heading ? 34 : 19,
                     heading ? kGold : kParchment, Qt::AlignHCenter | Qt::AlignTop);
    }
    return image;
}

QImage PaintOrnament(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kStoneDark);
    FillBackdrop(image, "stone", req.seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString kind = r.Param("kind", "corner");
    PaintStoneFrame(p, QRectF(0, 0, w, h), std::max(1.0, std::min(w, h) / 6));
    if (kind == "corner") {
        PaintStud(p, QPointF(w / 2, h / 2), std::min(w, h) * 0.32);
    } else {
        const bool horizontal = w >= h;
        const double len = horizontal ? w : h, thick = horizontal ? h : w;
        // Studs start one thickness from the end and are two apart: a 200 x 20 strip has them at
        // 20, 60, 100, 140 and 180. A square ornament that isn't a corner gets none, because the
        // loop never starts.
        for (double t = thick; t < len; t += thick * 2)
            PaintStud(p, horizontal ? QPointF(t, h / 2) : QPointF(w / 2, t), thick * 0.3);
    }
    return image;
}

QImage PaintPanel(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    QImage image = NewCanvas(req.size, kParchment);
    FillBackdrop(image, r.Param("bg", "parchment"), req.seed);
    // The vignette comes before the frame, so the edges of the parchment darken but the gold keeps
    // its full colour.
    Vignette(image, 0.5);
    QPainter p(&image);
    PaintGoldFrame(p, QRectF(0, 0, image.width(), image.height()), 3);
    return image;
}

}  // namespace artgen
