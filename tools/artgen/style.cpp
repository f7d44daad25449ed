#include "style.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace artgen {

QColor NamedColour(const QString& name) {
    static const QHash<QString, QColor> named{
        {"black", kBlack},
        {"stonedark", kStoneDark},
        {"stone", kStone},
        {"stonelight", kStoneLight},
        {"gold", kGold},
        {"goldlight", kGoldLight},
        {"golddark", kGoldDark},
        {"deepred", kDeepRed},
        {"parchment", kParchment},
        {"parchmentdark", kParchmentDark},
        {"blue", kLordBlue},
        {"green", kLordGreen},
        {"red", kLordRed},
        {"cyan", kLordCyan},
        {"grey", QColor(128, 128, 124)},
        {"white", QColor(236, 230, 216)},
        {"bone", QColor(222, 214, 190)},
        {"purple", QColor(128, 60, 160)},
        {"emerald", QColor(40, 170, 90)},
        {"blood", QColor(170, 20, 24)},
        {"iron", QColor(150, 158, 168)},
        {"wood", QColor(146, 98, 52)},
        {"fire", QColor(236, 120, 34)},
        {"ice", QColor(150, 200, 236)},
        {"night", QColor(40, 48, 88)},
        {"poison", QColor(120, 170, 40)},
        {"topaz", QColor(236, 170, 40)},
    };
    if (name.startsWith('#')) return QColor(name);
    return named.value(name.toLower());
}

QFont SerifFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

uint32_t HashText(const QString& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

PeriodicNoise::PeriodicNoise(uint32_t seed, int period, int firstCells, int octaves)
    : seed_(seed), period_(period), firstCells_(firstCells), octaves_(octaves) {}

double PeriodicNoise::Lattice(int octave, int ix, int iy) const {
    uint32_t h = seed_ ^ (uint32_t(octave) * 0x27d4eb2du);
    h ^= uint32_t(ix) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(iy) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return (h & 0xffff) / 65535.0;
}

double PeriodicNoise::At(double x, double y) const {
    double sum = 0, weight = 0, amplitude = 1;
    int cells = std::max(1, firstCells_);  // lattice cells per period in this octave
    for (int o = 0; o < octaves_; ++o) {
        const double cell = double(period_) / cells;
        const double fx = x / cell, fy = y / cell;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        double tx = fx - x0, ty = fy - y0;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto wrap = [cells](int i) { return ((i % cells) + cells) % cells; };
        const double a = Lattice(o, wrap(x0), wrap(y0));
        const double b = Lattice(o, wrap(x0 + 1), wrap(y0));
        const double c = Lattice(o, wrap(x0), wrap(y0 + 1));
        const double d = Lattice(o, wrap(x0 + 1), wrap(y0 + 1));
        sum += amplitude * ((a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty);
        weight += amplitude;
        amplitude *= 0.5;
        cells *= 2;
    }
    return weight > 0 ? sum / weight : 0.5;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

QColor Shade(const QColor& c, double factor) {
    auto f = [factor](int v) { return std::clamp(int(v * factor), 0, 255); };
    return QColor(f(c.red()), f(c.green()), f(c.blue()));
}

}  // namespace artgen
