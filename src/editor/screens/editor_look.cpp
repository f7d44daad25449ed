/*
 * Gives the editor its looks: one style sheet and font for the standard widgets, a caption label,
 * and the pictures and words that stand for brushes, site kinds and lords. The functions keep no
 * state of their own; a caller passes a character or number and gets a picture or text back.
 * BrushPicture and BrushName read the same grid characters, so a new brush needs a branch in both.
 * Characters and numbers without a name of their own still get a readable fallback text, except
 * for lords, where the result is an empty string.
 */
#include "editor/screens/editor_look.h"

#include <QPainter>

#include "display/tile_names.h"
#include "kit/look.h"

namespace varnholt::editor {

QString EditorStyleSheet() {
    // A type selector in a Qt style sheet also matches subclasses, and between rules of equal
    // weight the later one wins. The white QWidget colour therefore has to stay first, or it would
    // override the dark text of the parchment input fields. Rules such as "QDialog QPushButton"
    // weigh more than "QPushButton" and win wherever they stand.
    return QStringLiteral(
        "QWidget { color: white; }"
        "QLineEdit, QPlainTextEdit, QSpinBox, QComboBox, QListWidget, QTableWidget, QHeaderView, QTabBar, QCheckBox,"
        " QPushButton, QToolTip, QMenu { font-family: 'DejaVu Serif'; font-size: 13px; }"
        "QLabel { font-weight: bold; background: transparent; }"
        "QLineEdit, QPlainTextEdit, QSpinBox, QComboBox {"
        " background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid rgb(112,104,94);"
        " border-radius: 3px; padding: 1px 4px; selection-background-color: rgb(122,24,24); selection-color: white; }"
        "QLineEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QComboBox:focus { border-color: rgb(201,162,74); }"
        "QLineEdit:disabled, QSpinBox:disabled, QComboBox:disabled { background: rgb(90,84,76); color: rgb(40,36,32); }"
        "QComboBox QAbstractItemView { background: rgb(226,210,172); color: rgb(30,20,10);"
        " selection-background-color: rgb(122,24,24); selection-color: white; }"
        "QTabWidget::pane { border: 2px solid rgb(112,104,94); top: -2px; background: rgb(12,10,9); }"
        "QTabBar::tab { background: rgb(40,36,32); color: white; font-weight: bold; border: 2px solid rgb(112,104,94);"
        " border-bottom: none; padding: 5px 9px; margin-right: 2px; }"
        "QTabBar::tab:selected { background: rgb(12,10,9); color: rgb(231,196,110); border-color: rgb(201,162,74); }"
        "QTabBar::tab:hover { color: rgb(231,196,110); }"
        "QListWidget, QTableWidget { background: rgb(12,10,9); alternate-background-color: rgb(26,23,20);"
        " border: 2px solid rgb(112,104,94); gridline-color: rgb(58,54,50); outline: none;"
        " selection-background-color: rgb(122,24,24); selection-color: white; }"
        "QListWidget::item { padding: 2px; }"
        "QListWidget::item:hover { color: rgb(231,196,110); }"
        "QHeaderView::section { background: rgb(40,36,32); color: rgb(201,162,74); font-weight: bold;"
        " border: 1px solid rgb(58,54,50); padding: 3px; }"
        "QTableCornerButton::section { background: rgb(40,36,32); border: 1px solid rgb(58,54,50); }"
        "QCheckBox { font-weight: bold; spacing: 6px; }"
        "QCheckBox::indicator { width: 15px; height: 15px; border: 2px solid rgb(201,162,74);"
        " border-radius: 3px; background: rgb(30,27,24); }"
        "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6, fx:0.4, fy:0.4,"
        " stop:0 rgb(250,220,140), stop:0.5 rgb(201,162,74), stop:1 rgb(120,90,30)); }"
        "QScrollBar:vertical { background: rgb(26,23,20); width: 12px; margin: 0; }"
        "QScrollBar:horizontal { background: rgb(26,23,20); height: 12px; margin: 0; }"
        "QScrollBar::handle { background: rgb(112,104,94); border-radius: 4px; min-height: 24px; min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
        "QScrollArea { background: transparent; border: none; }"
        "QToolTip { background: rgb(226,210,172); color: rgb(30,20,10); border: 1px solid rgb(112,104,94); }"
        "QMessageBox, QInputDialog, QDialog { background: black; }"
        "QMessageBox QLabel { font-size: 14px; }"
        "QDialog QPushButton, QMessageBox QPushButton { color: white; background: rgb(40,36,32);"
        " border: 1px solid rgb(201,162,74); padding: 4px 18px; font-weight: bold; }"
        "QDialog QPushButton:hover, QMessageBox QPushButton:hover { color: rgb(231,196,110); }");
}

// The 13 matches the font-size in the style sheet above, so change both together.
QFont EditorFont() { return ui::SerifFont(13, false); }

QLabel* Caption(const QString& text, int pixelSize, QWidget* parent, bool gold) {
    auto* label = new QLabel(text, parent);
    // lighter(125) makes the gold a quarter brighter than the shared ui::kGold. The label belongs
    // to `parent`, which deletes it; with a null parent the caller has to.
    ui::StyleCaption(label, pixelSize, gold ? ui::kGold.lighter(125) : QColor(Qt::white));
    return label;
}

QPixmap BrushPicture(ui::PictureCache& pictures, char brush, int size) {
    QPixmap out(size, size);
    // A new QPixmap starts with undefined content, so it is filled before anything is drawn; the
    // black also shows wherever the tiles leave a gap.
    out.fill(Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Draws one tile picture scaled to the given rectangle, so the same helper serves a whole
    // brush and a quarter of one.
    auto tile = [&](int32_t code, QRect where) {
        p.drawPixmap(where, pictures.Get(TileFileName(code, false), QSize(50, 50)));
    };
    if (brush == '^' || (brush >= 'A' && brush <= 'H')) {
        // Quarters top left, top right, bottom left, bottom right.
        const int first = brush == '^' ? 0 : 600 + 4 * (brush - 'A');
        // Feature letters own four consecutive codes each, counted from 600: 'C' gives 600 + 4 * 2
        // = 608, so its quarters are 608, 609, 610 and 611. The mountain's codes run right to left
        // within each row, 633 and 632 above 635 and 634, so they are written out instead of
        // counted up from `first`.
        const int32_t codes[4] = {brush == '^' ? 633 : first, brush == '^' ? 632 : first + 1,
                                  brush == '^' ? 635 : first + 2, brush == '^' ? 634 : first + 3};
        // Integer division: an odd size such as 25 gives quarters of 12, which leaves the last row
        // and column of pixels black.
        const int half = size / 2;
        // q % 2 is the column and q / 2 the row, so q = 2 lands at (0, half), the bottom left.
        for (int q = 0; q < 4; ++q) tile(codes[q], QRect(q % 2 * half, q / 2 * half, half, half));
    } else if (brush == '~') {
        tile(0, out.rect());
    } else {
        // '.' is drawn like '1'. Digits map to codes from 200 upwards: '1' gives 200 and '3' gives
        // 200 + 3 - 1 = 202. The character is not checked here, so callers should pass only '.' or
        // a digit besides the characters handled above.
        const int look = brush == '.' ? 1 : brush - '0';
        tile(200 + look - 1, out.rect());
    }
    return out;
}

QString BrushName(char brush) {
    switch (brush) {
    case '~': return QStringLiteral("Water");
    // Both characters share a name because BrushPicture draws both with tile 200.
    case '.':
    case '1': return QStringLiteral("Meadow");
    case '2': return QStringLiteral("Woods and heath (rocky shore)");
    case '3': return QStringLiteral("Low hills (reeds)");
    case '4': return QStringLiteral("Small fields");
    case '5': return QStringLiteral("Heath with pines (cliffs)");
    case '6': return QStringLiteral("Flowers");
    case '^': return QStringLiteral("Mountains (2 x 2, not enterable)");
    case 'A': return QStringLiteral("Dark forest (2 x 2)");
    case 'B': return QStringLiteral("Inland lake (2 x 2)");
    case 'C': return QStringLiteral("Ruined keep (2 x 2)");
    case 'D': return QStringLiteral("Farmland (2 x 2)");
    case 'E': return QStringLiteral("Hills (2 x 2)");
    case 'F': return QStringLiteral("Swamp (2 x 2)");
    case 'G': return QStringLiteral("Stone circle (2 x 2)");
    case 'H': return QStringLiteral("Burning crater (2 x 2)");
    // Keeps an unlisted character visible to the user: 'K' becomes "Terrain 'K'".
    default: return QStringLiteral("Terrain '%1'").arg(QChar(brush));
    }
}

// Each entry of kSiteKinds in the header has a case here, so a kind added to that palette needs
// one too. Other numbers, 0 included, come out as "Kind 0" and the like.
QString SiteKindName(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("City");
    case 2: return QStringLiteral("Travelling sorcerer");
    case 3: return QStringLiteral("Magic shrine");
    case 4: return QStringLiteral("Crusader camp");
    case 5: return QStringLiteral("Mercenary archers");
    case 6: return QStringLiteral("Mercenary soldiers");
    case 7: return QStringLiteral("Settlers");
    case 8: return QStringLiteral("Witch hut");
    case 9: return QStringLiteral("Soulstone");
    case -1: return QStringLiteral("Main theme site");
    case -2: return QStringLiteral("Second theme site");
    case -3: return QStringLiteral("Third theme site");
    default: return QStringLiteral("Kind %1").arg(kind);
    }
}

QString LordColour(int lord) {
    // Lords count from 1, so the empty entry at index 0 lets the lord number be the index
    // directly. The range test comes before the lookup and has to grow with the array.
    static const char* const kColours[] = {"", "blue", "green", "red", "cyan"};
    return lord >= 1 && lord <= 4 ? QString::fromLatin1(kColours[lord]) : QString();
}

}  // namespace varnholt::editor
