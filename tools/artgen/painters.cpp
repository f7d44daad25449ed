#include "painters.h"

#include "canvas.h"
#include "style.h"

#include <QHash>

namespace artgen {

const PainterInfo* FindPainter(const QString& name) {
    static const QHash<QString, PainterInfo> painters{
        {"card", {PaintCard, {200, 200}}},         {"badge", {PaintBadge, {35, 35}}},
        {"button", {PaintButton, {48, 48}}},       {"logo", {PaintLogo, {200, 200}}},
        {"plate", {PaintPlate, {160, 48}}},        {"pointer", {PaintPointer, {64, 64}}},
        {"token", {PaintToken, {50, 50}}},         {"vessel", {PaintVessel, {64, 96}}},
        {"hourglass", {PaintHourglass, {48, 48}}}, {"tile", {PaintTile, {50, 50}}},
        {"room", {PaintRoom, {400, 300}}},         {"door", {PaintDoor, {20, 10}}},
        {"background", {PaintBackground, {1024, 768}}}, {"story", {PaintStory, {500, 3000}}},
        {"ornament", {PaintOrnament, {24, 24}}},   {"panel", {PaintPanel, {300, 150}}},
        {"emblem", {PaintEmblem, {256, 256}, EmblemSvg}},
    };
    const auto it = painters.constFind(name);
    return it == painters.constEnd() ? nullptr : &it.value();
}

QStringList CheckRecipe(const Recipe& recipe, const IconLibrary& icons) {
    QStringList problems;
    const PainterInfo* painter = FindPainter(recipe.painter);
    if (!painter) problems << recipe.source + ": unknown painter " + recipe.painter;
    else if (IsVectorFile(recipe.fileName) && !painter->vector)
        problems << recipe.source + ": the painter " + recipe.painter + " cannot write " + recipe.fileName;
    for (auto it = recipe.params.begin(); it != recipe.params.end(); ++it) {
        const QString& key = it.key();
        const QString& value = it.value();
        if ((key == "icon" || key == "icon2") && !icons.Has(value))
            problems << recipe.source + ": unknown icon " + value;
        if ((key == "ink" || key == "ink2" || key == "colour" || key == "glow" || key == "disc") && !NamedColour(value).isValid())
            problems << recipe.source + ": unknown colour " + value;
        if (key == "bg" && !IsBackdropStyle(value)) problems << recipe.source + ": unknown backdrop " + value;
    }
    return problems;
}

QImage NewCanvas(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

}  // namespace artgen
