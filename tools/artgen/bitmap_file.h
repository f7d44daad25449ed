#pragma once
// BMP files with an alpha channel: 32 bits a pixel behind a version 4 header whose masks name the
// alpha byte, which Qt and other readers decode with their transparency. Qt's own BMP writer drops
// the alpha channel, so the pictures that must show what lies under them (the map badges, the
// emblems drawn over other pictures) are written by this one.

#include <QByteArray>
#include <QImage>

namespace artgen {

// The whole file, bottom row first as BMP stores it; straight (not premultiplied) alpha.
QByteArray EncodeBmpWithAlpha(const QImage& image);

}  // namespace artgen
