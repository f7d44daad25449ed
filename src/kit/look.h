#pragma once
// The shared look of every screen: black ground, a frame of stone ornaments with gold studs, white
// bold serif captions.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QPainter;
class QWidget;

namespace varnholt::ui {

inline const QColor kStoneDark{58, 54, 50};
inline const QColor kStone{112, 104, 94};
inline const QColor kStoneLight{158, 149, 136};
inline const QColor kGold{201, 162, 74};
inline const QColor kDeepRed{122, 24, 24};
inline const QColor kParchment{226, 210, 172};
inline constexpr int kFrameWidth = 12;

// The game's serif face at a pixel size.
QFont SerifFont(int pixelSize, bool bold = true);
// A game text as a label shows it: "&&" stands for a single "&" in captions.
QString CaptionText(const std::string& text);
QString FromGameText(const std::string& text);
// Paints the stone frame along the inside of `area`.
void PaintStoneFrame(QPainter& painter, const QRect& area);
// White bold serif text for a label, at `pixelSize`.
void StyleCaption(QWidget* label, int pixelSize, const QColor& colour = Qt::white);
// A style sheet in the look's colours: "@gold" stands for kGold.
QString LookStyle(const char* sheet);

}  // namespace varnholt::ui
