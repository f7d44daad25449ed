#pragma once
// The palette and small numeric helpers shared by every painter, so all pictures agree on one
// dark-fantasy look: stone, parchment, gold and deep red.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace artgen {

inline const QColor kBlack{12, 10, 9};
inline const QColor kStoneDark{58, 54, 50};
inline const QColor kStone{112, 104, 94};
inline const QColor kStoneLight{158, 149, 136};
inline const QColor kGold{201, 162, 74};
inline const QColor kGoldLight{246, 216, 132};
inline const QColor kGoldDark{112, 80, 28};
inline const QColor kDeepRed{122, 24, 24};
inline const QColor kParchment{226, 210, 172};
inline const QColor kParchmentDark{168, 140, 96};
inline const QColor kLordBlue{46, 92, 190};
inline const QColor kLordGreen{48, 140, 62};
inline const QColor kLordRed{176, 34, 30};
inline const QColor kLordCyan{36, 160, 170};

// A colour by its recipe name ("gold", "deepred", "blue", ...) or "#rrggbb"; invalid if unknown.
QColor NamedColour(const QString& name);

// The game's serif face at a pixel size.
QFont SerifFont(int pixelSize, bool bold = true);

// Stable 32-bit hash of a text, used to seed per-picture randomness from the picture's name.
uint32_t HashText(const QString& text);

// Small deterministic generator (xorshift) so pictures are identical on every build.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next();
    double Unit() { return (Next() & 0xffffff) / double(0x1000000); }  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};

// Value noise that repeats every `period` pixels in x and y, so textures drawn with it join
// seamlessly between neighbouring tiles. The first octave has `firstCells` lattice cells per
// period; each further octave doubles them, so every octave repeats exactly with the period.
class PeriodicNoise {
public:
    PeriodicNoise(uint32_t seed, int period, int firstCells, int octaves);
    // Noise in [0, 1] at pixel (x, y).
    double At(double x, double y) const;

private:
    double Lattice(int octave, int ix, int iy) const;
    uint32_t seed_;
    int period_;
    int firstCells_;
    int octaves_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
// Scales the lightness of a colour by `factor` (1 = unchanged), clamped.
QColor Shade(const QColor& c, double factor);

}  // namespace artgen
