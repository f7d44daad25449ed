#pragma once
// Painters draw one picture from its recipe. Each is registered by name with the size it draws
// at unless the recipe says otherwise.

#include "icon_library.h"
#include "recipe.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>

namespace artgen {

struct PaintRequest {
    const Recipe& recipe;
    const IconLibrary& icons;
    QSize size;
    uint32_t seed;  // from the picture's base name, so a picture looks the same on every build
};

using PainterFunction = QImage (*)(const PaintRequest&);
// Painters that can also write their picture as an SVG document (for an output named *.svg).
using VectorPainterFunction = QByteArray (*)(const PaintRequest&);

struct PainterInfo {
    PainterFunction paint;
    QSize defaultSize;
    VectorPainterFunction vector = nullptr;
};

// Whether an output is written as an SVG document rather than a raster picture.
inline bool IsVectorFile(const QString& fileName) { return fileName.endsWith(QLatin1String(".svg")); }

// The painter named in a recipe, or nullptr.
const PainterInfo* FindPainter(const QString& name);

// A recipe's problems that can be found before drawing (unknown painter, icon, colour, style).
QStringList CheckRecipe(const Recipe& recipe, const IconLibrary& icons);

// An opaque canvas of the request's size.
QImage NewCanvas(QSize size, const QColor& fill);

// Painter families, one per source file.
QImage PaintCard(const PaintRequest& request);
QImage PaintBadge(const PaintRequest& request);
QImage PaintButton(const PaintRequest& request);
QImage PaintLogo(const PaintRequest& request);
QImage PaintPlate(const PaintRequest& request);
QImage PaintPointer(const PaintRequest& request);
QImage PaintToken(const PaintRequest& request);
QImage PaintVessel(const PaintRequest& request);
QImage PaintHourglass(const PaintRequest& request);
QImage PaintTile(const PaintRequest& request);
QImage PaintRoom(const PaintRequest& request);
QImage PaintDoor(const PaintRequest& request);
QImage PaintBackground(const PaintRequest& request);
QImage PaintStory(const PaintRequest& request);
QImage PaintOrnament(const PaintRequest& request);
QImage PaintPanel(const PaintRequest& request);
QImage PaintEmblem(const PaintRequest& request);
QByteArray EmblemSvg(const PaintRequest& request);

}  // namespace artgen
