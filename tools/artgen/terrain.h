#pragma once
// The map's terrain: every tile is 50 x 50 and joins its neighbours without seams. Shared textures
// repeat every 50 pixels, coast lines meet the tile borders at fixed depths, and each tile's own
// variation (seeded by its name) stays inside the tile.

#include <QImage>

namespace artgen {

inline constexpr int kTileSide = 50;

// Fills `image` with the grass texture as it lies on the map; (originX, originY) is the image's
// top left in map pixels, so pieces of a larger picture line up with the tiles around them.
void PaintLand(QImage& image, int originX = 0, int originY = 0);

}  // namespace artgen
