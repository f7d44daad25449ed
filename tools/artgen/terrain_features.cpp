#include "terrain_features.h"

#include "style.h"
#include "terrain.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr double kMargin = 5.0;  // decorations keep this far from a tile border

void DrawTree(QPainter& p, QPointF c, double r, Rng& rng, bool dark = false) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QPointF(c.x() + r * 0.45, c.y() + r * 0.55), r * 0.95, r * 0.6);
    const QColor base = dark ? QColor(22, 44, 22) : QColor(40, 70, 30).darker(int(rng.Range(90, 120)));
    QRadialGradient crown(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    crown.setColorAt(0, base.lighter(170));
    crown.setColorAt(0.55, base);
    crown.setColorAt(1, base.darker(170));
    p.setBrush(crown);
    p.setPen(QPen(QColor(12, 22, 10, 200), 0.6));
    p.drawEllipse(c, r, r);
}

void DrawPine(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QPointF(c.x() + r * 0.5, c.y() + r * 0.9), r * 0.8, r * 0.35);
    QPolygonF tri;
    tri << QPointF(c.x(), c.y() - r * 1.3) << QPointF(c.x() + r * 0.8, c.y() + r * 0.8)
        << QPointF(c.x() - r * 0.8, c.y() + r * 0.8);
    QLinearGradient g(c.x() - r, 0, c.x() + r, 0);
    g.setColorAt(0, QColor(44, 78, 44));
    g.setColorAt(1, QColor(16, 36, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 20, 10, 200), 0.6));
    p.drawPolygon(tri);
}

void DrawRock(QPainter& p, QPointF c, double r, Rng& rng) {
    QPolygonF rock;
    const int corners = 6;
    for (int i = 0; i < corners; ++i) {
        const double a = i * 2 * M_PI / corners + rng.Range(-0.3, 0.3);
        const double rr = r * rng.Range(0.7, 1.1);
        rock << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * 0.75);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPolygon(rock.translated(r * 0.35, r * 0.35));
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, QColor(168, 160, 148));
    g.setColorAt(1, QColor(70, 66, 60));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 28, 26), 0.6));
    p.drawPolygon(rock);
}

void DrawTuft(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.setPen(QPen(colour, 0.8));
    for (int i = -1; i <= 1; ++i) p.drawLine(c, QPointF(c.x() + i * r * 0.6, c.y() - r));
}

void DrawReeds(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(120, 118, 60), 0.8));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() + i * r * 0.3, c.y()), QPointF(c.x() + i * r * 0.45, c.y() - r));
    p.setPen(QPen(QColor(70, 44, 24), 1.4));
    p.drawPoint(QPointF(c.x() + r * 0.45, c.y() - r));
}

void DrawHill(QPainter& p, QPointF c, double w, double h) {
    QPainterPath hill;
    hill.moveTo(c.x() - w / 2, c.y());
    hill.cubicTo(c.x() - w / 4, c.y() - h, c.x() + w / 4, c.y() - h, c.x() + w / 2, c.y());
    hill.closeSubpath();
    QLinearGradient g(c.x() - w / 2, c.y() - h, c.x() + w / 2, c.y());
    g.setColorAt(0, QColor(120, 126, 62));
    g.setColorAt(0.5, QColor(78, 90, 40));
    g.setColorAt(1, QColor(40, 50, 24));
    p.setPen(QPen(QColor(30, 36, 18, 160), 0.7));
    p.setBrush(g);
    p.drawPath(hill);
}

void DrawFlower(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, 0.9, 0.9);
}

// A random point inside the tile, clear of the border by `margin` + `radius`.
QPointF RandomSpot(Rng& rng, double side, double radius) {
    const double lo = kMargin + radius, hi = side - kMargin - radius;
    return {rng.Range(lo, hi), rng.Range(lo, hi)};
}

// Blends `colour` over the image with per-pixel weight `weight(x, y)` in 0..1.
template <typename Weight, typename Colour>
void Blend(QImage& image, Weight weight, Colour colour) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double w = weight(x, y);
            if (w > 0) line[x] = Mix(QColor::fromRgb(line[x]), colour(x, y), w).rgb();
        }
    }
}

// A wobbly blob around the centre of a 100 x 100 feature: 1 inside, fading to 0 at its rim.
struct Blob {
    double cx = 50, cy = 50, radius = 34, fade = 6;
    std::vector<double> phases;
    explicit Blob(Rng& rng, double r = 34) : radius(r) {
        for (int i = 0; i < 3; ++i) phases.push_back(rng.Range(0, 2 * M_PI));
    }
    double RadiusAt(double angle) const {
        return radius * (1 + 0.10 * std::sin(2 * angle + phases[0]) + 0.07 * std::sin(3 * angle + phases[1]) +
                         0.05 * std::sin(5 * angle + phases[2]));
    }
    // > 0 inside, in pixels from the rim.
    double Inside(double x, double y) const {
        const double dx = x - cx, dy = y - cy;
        return RadiusAt(std::atan2(dy, dx)) - std::hypot(dx, dy);
    }
    double Weight(double x, double y) const { return std::clamp(Inside(x, y) / fade, 0.0, 1.0); }
};

void FeatureForest(QImage& image, Rng& rng) {
    Blob blob(rng, 36);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y) * 0.7; }, [](int, int) { return QColor(24, 36, 18); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> spots;
    for (int i = 0; i < 260 && spots.size() < 70; ++i) {
        const QPointF s(rng.Range(10, 90), rng.Range(10, 90));
        if (blob.Inside(s.x(), s.y()) > 4) spots.push_back(s);
    }
    std::sort(spots.begin(), spots.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF& s : spots) {
        if (rng.Unit() < 0.4) DrawPine(p, s, rng.Range(3.5, 5));
        else DrawTree(p, s, rng.Range(4, 6), rng, true);
    }
}

void FeatureLake(QImage& image, Rng& rng) {
    Blob blob(rng, 30);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = blob.Inside(x + 0.5, y + 0.5);
            if (d > 2.5) line[x] = WaterColour(x, y, d - 2.5);
            else if (d > 0) line[x] = Mix(QColor(104, 92, 62), QColor(150, 134, 92), 1 - d / 2.5).rgb();
            else if (d > -2) line[x] = Mix(QColor(150, 134, 92), QColor::fromRgb(line[x]), -d / 2).rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 18; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        const double r = blob.RadiusAt(a) + rng.Range(2, 5);
        DrawReeds(p, QPointF(50 + r * std::cos(a), 50 + r * std::sin(a)), 3);
    }
    for (int i = 0; i < 6; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        const double r = blob.RadiusAt(a) + rng.Range(7, 11);
        const QPointF s(50 + r * std::cos(a), 50 + r * std::sin(a));
        if (s.x() > 10 && s.x() < 90 && s.y() > 10 && s.y() < 90) DrawTree(p, s, 4, rng);
    }
}

void FeatureRuins(QImage& image, Rng& rng) {
    Blob blob(rng, 32);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y) * 0.75; },
        [](int x, int y) { return Mix(QColor(92, 80, 58), QColor(120, 106, 80), ((x * 7 + y * 13) % 11) / 11.0); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    // Broken walls around a square keep, with gaps where they have fallen.
    const QRectF keep(28, 28, 44, 44);
    const std::vector<QLineF> walls{{keep.topLeft(), keep.topRight()},
                                    {keep.topRight(), keep.bottomRight()},
                                    {keep.bottomRight(), keep.bottomLeft()},
                                    {keep.bottomLeft(), keep.topLeft()},
                                    {QPointF(50, 28), QPointF(50, 52)}};
    for (const QLineF& wall : walls) {
        for (double t = 0; t < 1; t += 0.125) {
            if (rng.Unit() < 0.3) continue;
            const QLineF piece(wall.pointAt(t), wall.pointAt(t + 0.125));
            p.setPen(QPen(QColor(0, 0, 0, 100), 5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(piece.translated(1.5, 1.5));
            p.setPen(QPen(QColor(150, 144, 132), 4, Qt::SolidLine, Qt::SquareCap));
            p.drawLine(piece);
            p.setPen(QPen(QColor(200, 194, 178), 1));
            p.drawLine(piece.translated(-1, -1));
        }
    }
    for (QPointF tower : {keep.topLeft(), keep.topRight(), keep.bottomLeft(), keep.bottomRight()})
        DrawRock(p, tower, 5, rng);
    for (int i = 0; i < 16; ++i) DrawRock(p, QPointF(rng.Range(20, 80), rng.Range(20, 80)), rng.Range(1, 2.2), rng);
}

void FeatureFarmland(QImage& image, Rng& rng) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor crops[] = {QColor(170, 150, 70), QColor(110, 84, 48), QColor(132, 140, 60), QColor(186, 164, 88)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if ((row == 0 || row == 2) && (col == 0 || col == 2) && rng.Unit() < 0.5) continue;
            const QRectF field(16 + col * 23 + rng.Range(0, 2), 16 + row * 23 + rng.Range(0, 2), 21, 21);
            const QColor c = crops[int(rng.Range(0, 4))];
            p.setPen(QPen(QColor(60, 48, 30, 180), 0.8));
            p.setBrush(c);
            p.drawRect(field);
            p.setPen(QPen(c.darker(125), 0.7));
            for (double s = 2; s < 21; s += 3) {
                if ((row + col) % 2)
                    p.drawLine(QPointF(field.left() + s, field.top() + 1),
                               QPointF(field.left() + s, field.bottom() - 1));
                else
                    p.drawLine(QPointF(field.left() + 1, field.top() + s), QPointF(field.right() - 1, field.top() + s));
            }
        }
    // A farmhouse with a red roof.
    const QRectF house(44, 44, 12, 9);
    p.setPen(QPen(QColor(20, 14, 10), 0.8));
    p.setBrush(QColor(190, 176, 150));
    p.drawRect(house);
    QPolygonF roof;
    roof << QPointF(42, 45) << QPointF(50, 38) << QPointF(58, 45);
    p.setBrush(kDeepRed.lighter(120));
    p.drawPolygon(roof);
    for (int i = 0; i < 5; ++i) DrawTree(p, QPointF(rng.Range(14, 86), rng.Range(84, 88)), 3, rng);
}

void FeatureHills(QImage& image, Rng& rng) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> bases;
    for (int i = 0; i < 7; ++i) bases.emplace_back(rng.Range(26, 74), rng.Range(28, 82));
    std::sort(bases.begin(), bases.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF& b : bases) DrawHill(p, b, rng.Range(26, 36), rng.Range(14, 22));
    for (int i = 0; i < 6; ++i) DrawTree(p, QPointF(rng.Range(14, 86), rng.Range(76, 88)), 3.2, rng);
}

void FeatureSwamp(QImage& image, Rng& rng) {
    Blob blob(rng, 36);
    const PeriodicNoise murk(rng.Next(), 100, 6, 2);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y) * 0.8; }, [](int, int) { return QColor(52, 56, 30); });
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (blob.Inside(x, y) > 8 && murk.At(x, y) > 0.58)
                line[x] = Mix(QColor(34, 46, 36), QColor(60, 74, 52), (murk.At(x, y) - 0.58) * 3).rgb();
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 30; ++i) {
        const QPointF s(rng.Range(14, 86), rng.Range(14, 86));
        if (blob.Inside(s.x(), s.y()) > 4) DrawReeds(p, s, 3);
    }
    // Dead trees: bare dark branches.
    p.setPen(QPen(QColor(34, 26, 18), 1.3));
    for (int i = 0; i < 5; ++i) {
        const QPointF s(rng.Range(22, 78), rng.Range(22, 78));
        p.drawLine(s, s - QPointF(0, 9));
        p.drawLine(s - QPointF(0, 6), s - QPointF(4, 10));
        p.drawLine(s - QPointF(0, 4), s - QPointF(-4, 8));
    }
}

void FeatureStones(QImage& image, Rng& rng) {
    Blob blob(rng, 30);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y) * 0.6; }, [](int, int) { return QColor(112, 104, 72); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        const QPointF s(50 + 21 * std::cos(a), 52 + 17 * std::sin(a));
        QRectF stone(s.x() - 2.5, s.y() - 7, 5, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 100));
        p.drawEllipse(QPointF(s.x() + 3, s.y() + 1), 4, 2);
        QLinearGradient g(stone.topLeft(), stone.topRight());
        g.setColorAt(0, QColor(190, 184, 170));
        g.setColorAt(1, QColor(84, 80, 74));
        p.setBrush(g);
        p.setPen(QPen(QColor(30, 28, 26), 0.6));
        p.drawRoundedRect(stone, 1.5, 1.5);
    }
    DrawRock(p, QPointF(50, 52), 5, rng);
    p.setPen(QPen(QColor(150, 20, 20, 160), 1));
    p.drawPoint(QPointF(50, 51));
}

void FeatureCrater(QImage& image, Rng& rng) {
    Blob blob(rng, 36);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y); },
        [](int x, int y) { return Mix(QColor(40, 34, 30), QColor(70, 60, 50), ((x * 5 + y * 3) % 7) / 7.0); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient pit(QPointF(50, 50), 20);
    pit.setColorAt(0, QColor(255, 150, 40));
    pit.setColorAt(0.35, QColor(160, 40, 10));
    pit.setColorAt(0.7, QColor(30, 18, 14));
    pit.setColorAt(1, QColor(60, 50, 44));
    p.setPen(QPen(QColor(20, 16, 14), 1.2));
    p.setBrush(pit);
    p.drawEllipse(QPointF(50, 50), 20, 16);
    p.setPen(QPen(QColor(255, 110, 30, 200), 1));
    for (int i = 0; i < 7; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        QPointF s(50 + 16 * std::cos(a), 50 + 13 * std::sin(a));
        const QPointF e(50 + 30 * std::cos(a + rng.Range(-0.3, 0.3)), 50 + 26 * std::sin(a + rng.Range(-0.3, 0.3)));
        p.drawLine(s, e);
    }
    for (int i = 0; i < 12; ++i) DrawRock(p, QPointF(rng.Range(18, 82), rng.Range(18, 82)), rng.Range(1.5, 3), rng);
}

void FeatureMountain(QImage& image, Rng& rng) {
    Blob blob(rng, 40);
    Blend(
        image, [&](int x, int y) { return blob.Weight(x, y) * 0.85; },
        [](int x, int y) { return Mix(QColor(86, 80, 66), QColor(112, 104, 88), ((x * 7 + y * 5) % 9) / 9.0); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    struct Peak {
        QPointF base;
        double w, h;
    };
    std::vector<Peak> peaks{{{50, 60}, 56, 48}, {{30, 72}, 36, 30}, {{70, 74}, 38, 32},
                            {{36, 44}, 30, 26}, {{66, 42}, 32, 28}, {{50, 86}, 34, 20}};
    std::sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.base.y() < b.base.y(); });
    for (const Peak& k : peaks) {
        const QPointF top(k.base.x() + rng.Range(-3, 3), k.base.y() - k.h);
        const QPointF left(k.base.x() - k.w / 2, k.base.y()), right(k.base.x() + k.w / 2, k.base.y());
        const QPointF foot(k.base.x() + rng.Range(-2, 4), k.base.y());
        QPolygonF lit, shade;
        lit << top << left << foot;
        shade << top << foot << right;
        p.setPen(QPen(QColor(26, 24, 22), 0.8));
        p.setBrush(QColor(150, 142, 128));
        p.drawPolygon(lit);
        p.setBrush(QColor(82, 76, 70));
        p.drawPolygon(shade);
        // Snow cap.
        const double cap = 0.3;
        QPolygonF snow;
        snow << top << QPointF(top.x() + (left.x() - top.x()) * cap, top.y() + (left.y() - top.y()) * cap)
             << QPointF(top.x() + (foot.x() - top.x()) * cap * 0.8, top.y() + k.h * cap * 0.7)
             << QPointF(top.x() + (right.x() - top.x()) * cap, top.y() + (right.y() - top.y()) * cap);
        p.setBrush(QColor(232, 234, 236));
        p.setPen(QPen(QColor(120, 124, 130), 0.5));
        p.drawPolygon(snow);
    }
}

}  // namespace

void PaintTileDecor(QImage& image, const QString& decor, const QString& shore, uint32_t seed,
                    const std::function<double(double, double)>& landDepth) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed ^ 0xa5a5a5a5u);
    const double side = image.width();
    auto plant = [&](int wanted, double radius, double clearance, auto draw) {
        std::vector<QPointF> spots;
        for (int tries = 0; tries < wanted * 12 && int(spots.size()) < wanted; ++tries) {
            const QPointF s = RandomSpot(rng, side, radius);
            if (landDepth(s.x(), s.y()) < clearance) continue;
            bool crowded = false;
            for (const QPointF& o : spots) crowded = crowded || std::hypot(o.x() - s.x(), o.y() - s.y()) < radius * 1.6;
            if (!crowded) spots.push_back(s);
        }
        std::sort(spots.begin(), spots.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        for (const QPointF& s : spots) draw(s);
    };
    // The shore first: rocks or reeds along the water line.
    if (shore == "rocks" || shore == "cliff") {
        for (int i = 0; i < 40; ++i) {
            const QPointF s = RandomSpot(rng, side, 2);
            const double d = landDepth(s.x(), s.y());
            if (d > -1.5 && d < 2.5) DrawRock(p, s, shore == "cliff" ? rng.Range(2, 3.2) : rng.Range(1.2, 2.2), rng);
        }
    } else if (shore == "reeds") {
        for (int i = 0; i < 40; ++i) {
            const QPointF s = RandomSpot(rng, side, 2);
            const double d = landDepth(s.x(), s.y());
            if (d > -3.5 && d < 0) DrawReeds(p, s, 3);
        }
    }
    const QColor tuft(30, 44, 18);
    if (decor == "meadow") {
        plant(14, 1.5, 5, [&](QPointF s) { DrawTuft(p, s, 2, tuft); });
    } else if (decor == "woods") {
        plant(7, 4.5, 8, [&](QPointF s) { DrawTree(p, s, rng.Range(3.8, 5), rng); });
    } else if (decor == "pines") {
        plant(6, 4, 8, [&](QPointF s) { DrawPine(p, s, rng.Range(3.4, 4.4)); });
    } else if (decor == "trees") {
        plant(2, 4.5, 8, [&](QPointF s) { DrawTree(p, s, 4.5, rng); });
        plant(6, 1.5, 5, [&](QPointF s) { DrawTuft(p, s, 2, tuft); });
    } else if (decor == "hills") {
        plant(3, 8, 10, [&](QPointF s) { DrawHill(p, s + QPointF(0, 4), 16, 9); });
    } else if (decor == "heath") {
        plant(5, 2.5, 6, [&](QPointF s) { DrawRock(p, s, 2.2, rng); });
        plant(6, 2, 5, [&](QPointF s) { DrawTree(p, s, 2.2, rng, true); });
    } else if (decor == "flowers") {
        const QColor petals[] = {QColor(200, 60, 50), QColor(220, 200, 90), QColor(200, 200, 220)};
        plant(22, 1, 4, [&](QPointF s) { DrawFlower(p, s, petals[int(rng.Range(0, 3))]); });
        plant(1, 4.5, 9, [&](QPointF s) { DrawTree(p, s, 4.8, rng); });
    } else if (decor == "fields") {
        plant(2, 7, 10, [&](QPointF s) {
            p.setPen(QPen(QColor(70, 56, 30), 0.7));
            p.setBrush(QColor(160, 140, 70));
            p.drawRect(QRectF(s.x() - 6, s.y() - 5, 12, 10));
            for (double y = s.y() - 3; y < s.y() + 5; y += 2.5)
                p.drawLine(QPointF(s.x() - 5, y), QPointF(s.x() + 5, y));
        });
    }
}

QImage PaintFeature(const QString& feature, uint32_t seed) {
    QImage image(2 * kTileSide, 2 * kTileSide, QImage::Format_RGB32);
    PaintLand(image);
    Rng rng(seed);
    if (feature == "forest") FeatureForest(image, rng);
    else if (feature == "lake") FeatureLake(image, rng);
    else if (feature == "ruins") FeatureRuins(image, rng);
    else if (feature == "farmland") FeatureFarmland(image, rng);
    else if (feature == "hills") FeatureHills(image, rng);
    else if (feature == "swamp") FeatureSwamp(image, rng);
    else if (feature == "stones") FeatureStones(image, rng);
    else if (feature == "crater") FeatureCrater(image, rng);
    else if (feature == "mountain") FeatureMountain(image, rng);
    return image;
}

}  // namespace artgen
