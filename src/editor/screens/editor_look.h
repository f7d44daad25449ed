#pragma once
// The editor in the game's look: black ground, stone and gold, white bold serif captions, parchment
// input fields. The game's own pieces (look.h, FlatButton, PictureCache) do the drawing; this adds
// the style of the standard widgets the editor's forms use, and the pictures of its tools.

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "kit/picture_cache.h"

namespace varnholt::editor {

// The style sheet of the whole editor (forms, lists, tables, tabs, message boxes).
QString EditorStyleSheet();

// The font of the editor's forms and lists (set on its windows; captions set their own).
QFont EditorFont();
// A white (or gold) bold serif caption.
QLabel* Caption(const QString& text, int pixelSize, QWidget* parent, bool gold = false);

// The picture of a grid character as the map shows it: a single tile, or the four quarters of a
// mountain or feature put together. `size` is the side in pixels.
QPixmap BrushPicture(ui::PictureCache& pictures, char brush, int size);
// The name of a brush ("Water", "Meadow", "Mountains", "Dark forest", ...).
QString BrushName(char brush);
// The name of a site kind ("City", "Travelling sorcerer", ..., "Main theme site"), or "Kind N".
QString SiteKindName(int kind);
// The kinds of the site palette, in order.
inline constexpr int kSiteKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, -3};
// The colour word of lord l ("blue").
QString LordColour(int lord);

}  // namespace varnholt::editor
