#pragma once
// The game-icons.net icons in the npm package's JSON form (data/art/icons/game-icons.json keeps the
// ones the recipes use): every icon is an SVG body on a 512 x 512 view box, drawn in
// "currentColor". We render an icon as an alpha mask and let the painters fill it with gradients,
// outlines and shadows.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

namespace artgen {

class IconLibrary {
public:
    // Loads the icon file; returns false with a message when the file is missing or malformed.
    bool Load(const QString& path, QString& error);
    bool Has(const QString& name) const;
    // The icon's SVG body, following aliases; empty when unknown.
    QByteArray Body(const QString& name) const;
    // The icon rendered white on transparent at `side` x `side` pixels (alpha is the shape).
    // Safe to call from several threads: every call uses its own renderer.
    QImage Mask(const QString& name, int side) const;
    int Count() const { return int(bodies_.size()); }

private:
    QHash<QString, QByteArray> bodies_;
    QHash<QString, QString> aliases_;
    int viewBox_ = 512;
};

}  // namespace artgen
