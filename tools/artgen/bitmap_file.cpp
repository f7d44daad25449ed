#include "bitmap_file.h"

#include <QtEndian>

namespace artgen {

namespace {

constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 108;  // BITMAPV4HEADER: the first header with an alpha mask
constexpr quint32 kBitFields = 3;         // the pixel layout is given by the colour masks
constexpr quint32 kCalibratedRgb = 0x73524742;  // 'sRGB'
constexpr quint32 kPixelsPerMetre = 2835;       // 72 dots per inch

void Put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray EncodeBmpWithAlpha(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const quint32 width = quint32(pixels.width()), height = quint32(pixels.height());
    const quint32 dataSize = width * height * 4;
    QByteArray out;
    out.reserve(int(kFileHeaderSize + kInfoHeaderSize + dataSize));
    out.append("BM", 2);
    Put32(out, kFileHeaderSize + kInfoHeaderSize + dataSize);
    Put32(out, 0);  // reserved
    Put32(out, kFileHeaderSize + kInfoHeaderSize);
    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: the bottom row comes first
    Put16(out, 1);       // planes
    Put16(out, 32);      // bits a pixel
    Put32(out, kBitFields);
    Put32(out, dataSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours
    Put32(out, 0x00FF0000);  // red, green, blue and alpha masks of a little-endian 0xAARRGGBB pixel
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, kCalibratedRgb);
    for (int i = 0; i < 12; ++i) Put32(out, 0);  // colour space end points and gamma, unused for sRGB
    for (int y = int(height) - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (quint32 x = 0; x < width; ++x) Put32(out, line[x]);
    }
    return out;
}

}  // namespace artgen
