// Terrain tiles. Seamless joins come from three rules:
//  1. grass and water textures repeat every 50 pixels, so any two tiles agree along a border;
//  2. every coast line meets a tile border at the same depth (kBand) and square to it: the wiggle
//     of the line is multiplied by a window that is zero, with zero slope, at both ends;
//  3. decorations (trees, rocks, reeds) keep a margin from the border.
// Two-by-two features are drawn as one 100 x 100 picture and cut into quarters.

#include "terrain.h"

#include "painters.h"
#include "style.h"
#include "terrain_features.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr double kBand = 15.0;  // water depth at the tile border on a water side
constexpr double kSand = 2.6;   // width of the beach

const QColor kGrassDark{50, 64, 30};
const QColor kGrassLight{96, 108, 50};
const QColor kWaterDeep{18, 40, 64};
const QColor kWaterShallow{48, 92, 102};
const QColor kSandWet{104, 92, 62};
const QColor kSandDry{150, 134, 92};

const PeriodicNoise& GrassNoise() {
    static const PeriodicNoise noise(0x6a09e667u, kTileSide, 2, 4);
    return noise;
}
const PeriodicNoise& WaterNoise() {
    static const PeriodicNoise noise(0xbb67ae85u, kTileSide, 5, 3);
    return noise;
}

// Fine, periodic speckle: a hash of the position within the tile.
double Speckle(int x, int y) {
    uint32_t h = uint32_t(((x % kTileSide) + kTileSide) % kTileSide) * 374761393u +
                 uint32_t(((y % kTileSide) + kTileSide) % kTileSide) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h >> 8) & 0xff) / 255.0;
}

QRgb GrassAt(int x, int y) {
    const double t = GrassNoise().At(x, y) * 0.85 + Speckle(x, y) * 0.15;
    return Mix(kGrassDark, kGrassLight, (t - 0.3) * 1.6).rgb();
}

// Water colour; `depth` is how far (in pixels) the point lies from the shore, large = open sea.
QRgb WaterAt(int x, int y, double depth) {
    const double wave = WaterNoise().At(x, y);
    const double streak = 0.5 + 0.5 * std::sin((x + 2 * y) * 2 * M_PI / kTileSide * 3 + wave * 5);
    QColor c = Mix(kWaterShallow, kWaterDeep, std::clamp(depth / 9.0, 0.0, 1.0));
    c = Shade(c, 0.86 + wave * 0.22 + streak * 0.06);
    return c.rgb();
}

enum Side { kNorth, kEast, kSouth, kWest };

// The coast line of one water side: its depth from the border at position t along the side.
struct CoastLine {
    double amplitude = 0;
    std::array<double, 3> phase{};
    std::array<int, 3> wavesPerTile{};

    double Depth(double t) const {
        const double window = std::pow(std::sin(M_PI * t / kTileSide), 2);
        double wiggle = 0.55 * std::sin(2 * M_PI * wavesPerTile[0] * t / kTileSide + phase[0]) +
                        0.30 * std::sin(2 * M_PI * wavesPerTile[1] * t / kTileSide + phase[1]) +
                        0.15 * std::sin(2 * M_PI * wavesPerTile[2] * t / kTileSide + phase[2]);
        return kBand + amplitude * window * wiggle;
    }
};

// Soft minimum: rounds the land where two coasts meet, equal to min() when they are far apart.
double SoftMin(double a, double b, double k) {
    const double h = std::max(k - std::abs(a - b), 0.0) / k;
    return std::min(a, b) - h * h * k / 4;
}

struct CoastShape {
    std::array<bool, 4> water{};
    std::array<CoastLine, 4> lines{};

    bool Any() const { return water[0] || water[1] || water[2] || water[3]; }

    // Signed distance to the water: negative in the water, positive on land.
    double LandDepth(double u, double v) const {
        double d = 1e9;
        const double s = kTileSide;
        const std::array<double, 4> across{v, s - u, s - v, u};  // distance from each border
        const std::array<double, 4> along{u, v, u, v};
        for (int side = 0; side < 4; ++side)
            if (water[side]) d = SoftMin(d, across[side] - lines[side].Depth(along[side]), 9.0);
        return d;
    }
};

Side SideFromLetter(QChar c) {
    switch (c.toLatin1()) {
    case 'n': return kNorth;
    case 'e': return kEast;
    case 's': return kSouth;
    default: return kWest;
    }
}

CoastShape ShapeFromRecipe(const Recipe& r, uint32_t seed) {
    CoastShape shape;
    const QString kind = r.Param("shape");
    const QString sides = r.Param("sides");
    if (kind == "end") {
        const Side tip = SideFromLetter(sides.isEmpty() ? 'n' : sides[0]);
        shape.water[tip] = shape.water[(tip + 1) % 4] = shape.water[(tip + 3) % 4] = true;
    } else {
        for (QChar c : sides) shape.water[SideFromLetter(c)] = true;
    }
    Rng rng(seed);
    // A strip of land between two opposite shores is only 20 pixels wide: keep it from pinching shut.
    const bool strip = (shape.water[kNorth] && shape.water[kSouth]) || (shape.water[kEast] && shape.water[kWest]);
    const double amplitude = strip ? std::min(4.0, r.RealParam("wiggle", 5.0)) : r.RealParam("wiggle", 5.0);
    for (CoastLine& line : shape.lines) {
        line.amplitude = amplitude;
        for (double& p : line.phase) p = rng.Range(0, 2 * M_PI);
        line.wavesPerTile = {1 + int(rng.Range(0, 2)), 2 + int(rng.Range(0, 2)), 4 + int(rng.Range(0, 3))};
    }
    return shape;
}

void PaintCoastPixels(QImage& image, const CoastShape& shape, const QString& shore) {
    const bool rocky = shore == "rocks" || shore == "cliff";
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = shape.LandDepth(x + 0.5, y + 0.5);
            if (d < 0) {
                QColor c = QColor::fromRgb(WaterAt(x, y, -d));
                if (d > -1.4) c = Mix(c, QColor(196, 206, 196), 0.45);  // surf line
                line[x] = c.rgb();
            } else if (d < kSand) {
                const QColor beach = rocky ? Mix(QColor(70, 66, 60), QColor(120, 112, 100), d / kSand)
                                           : Mix(kSandWet, kSandDry, d / kSand);
                line[x] = Shade(beach, 0.92 + Speckle(x, y) * 0.16).rgb();
            } else {
                QColor grass = QColor::fromRgb(GrassAt(x, y));
                if (d < kSand + 2.5) grass = Mix(kSandDry, grass, (d - kSand) / 2.5);
                line[x] = grass.rgb();
            }
        }
    }
}

}  // namespace

void PaintLand(QImage& image, int originX, int originY) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = GrassAt(x + originX, y + originY);
    }
}

void PaintWater(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = WaterAt(x, y, 99);
    }
}

QRgb LandColour(int x, int y) { return GrassAt(x, y); }
QRgb WaterColour(int x, int y, double depth) { return WaterAt(x, y, depth); }

QImage PaintTile(const PaintRequest& req) {
    const Recipe& r = req.recipe;
    const QString shapeName = r.Param("shape", "middle");
    if (shapeName == "feature" || shapeName == "mountain") {
        // One quarter of a 2 x 2 picture: a top left, b top right, c bottom left, d bottom right.
        const QImage whole = PaintFeature(shapeName == "mountain" ? QStringLiteral("mountain") : r.Param("feature"),
                                          HashText(r.Param("feature") + shapeName));
        const QString quarter = r.Param("quarter", "a");
        const int qx = (quarter == "b" || quarter == "d") ? kTileSide : 0;
        const int qy = (quarter == "c" || quarter == "d") ? kTileSide : 0;
        return whole.copy(qx, qy, kTileSide, kTileSide)
            .scaled(req.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image = NewCanvas(QSize(kTileSide, kTileSide), Qt::black);
    if (shapeName == "water") {
        PaintWater(image);  // no per-tile marks: open sea repeats and must not show a grid
    } else {
        const CoastShape shape = ShapeFromRecipe(r, req.seed);
        if (shape.Any()) PaintCoastPixels(image, shape, r.Param("shore"));
        else PaintLand(image);
        auto landDepth = [&shape](double u, double v) { return shape.Any() ? shape.LandDepth(u, v) : 1e9; };
        PaintTileDecor(image, r.Param("decor"), r.Param("shore"), req.seed, landDepth);
    }
    if (image.size() != req.size) image = image.scaled(req.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace artgen
