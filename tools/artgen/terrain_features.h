#pragma once
// Decorations of the terrain tiles and the 2 x 2 features (forest, lake, ruins, ..., the mountain
// massif). Everything here stays clear of the tile borders so neighbouring tiles still join.

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace artgen {

// Textures shared with terrain.cpp; (x, y) are map pixels, the textures repeat every tile.
QRgb LandColour(int x, int y);
QRgb WaterColour(int x, int y, double depthFromShore);
void PaintWater(QImage& image);

// Trees, rocks, tufts or reeds on one tile. `landDepth(u, v)` tells how far a point lies inland
// (negative in the water) so nothing is planted in the sea.
void PaintTileDecor(QImage& image, const QString& decor, const QString& shore, uint32_t seed,
                    const std::function<double(double, double)>& landDepth);

// One 100 x 100 feature picture: forest, lake, ruins, farmland, hills, swamp, stones, crater,
// mountain. Its outer border is plain grass.
QImage PaintFeature(const QString& feature, uint32_t seed);

}  // namespace artgen
