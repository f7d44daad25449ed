/*
 * Offers the map tools as buttons: selecting, a castle for each lord, the terrain brushes and the
 * site kinds. Each button is stored in tools_ with the Tool it stands for, and a click hands that
 * Tool to the session. The session owns the current tool; its ToolChanged signal runs ShowTool,
 * which checks the matching button and tells the user how to use the tool. A tool set from
 * elsewhere therefore updates the palette the same way as a click here.
 */
#include "editor/screens/tool_palette.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "display/map_display.h"
#include "editor/screens/editor_look.h"
#include "kit/look.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

constexpr int kTile = 36;

// A square picture button that shows a gold rim when chosen.
class ToolButton : public QToolButton {
public:
    ToolButton(const QPixmap& picture, QWidget* parent) : QToolButton(parent), picture_(picture) {
        setCheckable(true);
        // Leaves a margin of 3 pixels on each side, 42 in all, which paintEvent uses for the rim.
        setFixedSize(kTile + 6, kTile + 6);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the mouse enters or leaves; without it the rim chosen
        // by underMouse could stay out of date.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawPixmap(QRect(3, 3, kTile, kTile), picture_);
        const bool hot = underMouse();
        // Being checked takes precedence over hovering, so the chosen tool keeps its thick bright
        // rim under the mouse.
        p.setPen(QPen(isChecked() ? ui::kGold.lighter(140) : hot ? ui::kGold : ui::kStone, isChecked() ? 3 : 1.5));
        // In the 42-pixel button this line runs from 1 to 40. The pen of width 3 reaches one pixel
        // to either side, which fills 0 to 41 without being clipped and stays off the picture at 3
        // to 38.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    QPixmap picture_;
};

// A row with a small icon and a name, for the site kinds (whose map icons look alike).
class NamedToolButton : public QToolButton {
public:
    NamedToolButton(const QPixmap& icon, const QString& name, QWidget* parent) : QToolButton(parent), icon_(icon) {
        setCheckable(true);
        setText(name);
        setFixedHeight(22);
        setMinimumWidth(170);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The icon is drawn at 18 pixels but fetched at 35, so it has to be scaled down smoothly
        // to stay readable.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), isChecked() ? QColor(122, 24, 24) : QColor(20, 18, 16));
        p.drawPixmap(QRect(3, 2, 18, 18), icon_);
        p.setFont(ui::SerifFont(12));
        p.setPen(isChecked() || underMouse() ? ui::kGold.lighter(140) : QColor(Qt::white));
        // The text starts at 30, clear of the icon, which ends at 21.
        p.drawText(rect().adjusted(30, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (isChecked()) {
            p.setPen(QPen(ui::kGold, 1));
            // drawRect with a pen of width 1 covers one pixel more than the rectangle's width and
            // height, so the right and bottom lines would fall outside without the -1.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QPixmap icon_;
};

QPixmap SelectPicture() {
    QPixmap out(kTile, kTile);
    out.fill(QColor(30, 27, 24));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // The points are fixed pixels that fit a tile of 36 and do not scale with kTile. The count
    // passed to drawPolygon must match their number, since the array arrives there as a bare
    // pointer.
    const QPointF arrow[] = {{11, 6}, {11, 31}, {17, 25}, {22, 35}, {26, 33}, {21, 23}, {29, 23}};
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(ui::kGold.lighter(130));
    p.drawPolygon(arrow, 7);
    return out;
}

}  // namespace

// Each character is one brush, and its place in the string decides its place in the terrain grid.
// The 16 characters fill four rows of four.
const char* ToolPalette::Brushes() { return "~.23456^ABCDEFGH"; }

ToolPalette::ToolPalette(EditorSession& session, ui::PictureCache& pictures, QWidget* parent)
    : QWidget(parent), session_(session), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("ToolPalette"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // Adds a heading and a box with an empty grid to the column. Buttons are created with the
    // palette as parent and move under the box when they are added to its grid.
    auto grid = [&](const QString& caption) {
        column->addWidget(Caption(caption, 15, this, true));
        auto* box = new QWidget(this);
        auto* layout = new QGridLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        column->addWidget(box);
        return layout;
    };

    QGridLayout* castles = grid(QStringLiteral("Select, castles"));
    castles->addWidget(AddTool(this, Tool{Tool::Select}, SelectPicture(), QStringLiteral("Select and move")), 0, 0);
    for (int l = 1; l <= kLordCount; ++l) {
        Tool tool{Tool::Castle};
        tool.lord = l;
        // Column 0 holds the select tool, so lord l sits in column l.
        castles->addWidget(AddTool(this, tool, pictures.Get(CastlePictureName(l), QSize(50, 50)).scaled(kTile, kTile),
                                   QStringLiteral("Castle of lord %1 (%2)").arg(l).arg(LordColour(l))),
                           0, l);
    }
    // The empty column after the four castles takes the spare width and keeps the buttons together
    // on the left.
    castles->setColumnStretch(5, 1);

    QGridLayout* terrain = grid(QStringLiteral("Terrain"));
    const std::string brushes = Brushes();
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        const char brush = brushes[i];
        Tool tool{Tool::Terrain};
        tool.brush = brush;
        // Four to a row: brush 5 goes to row 1, column 1, and brush 8 starts row 2.
        terrain->addWidget(AddTool(this, tool, BrushPicture(pictures, brush, kTile), BrushName(brush)),
                           static_cast<int>(i) / 4, static_cast<int>(i) % 4);
    }
    terrain->setColumnStretch(4, 1);

    column->addWidget(Caption(QStringLiteral("Sites"), 15, this, true));
    for (int kind : kSiteKinds) {
        Tool tool{Tool::Site};
        tool.siteKind = kind;
        // SiteIconName wants a whole site record, so a zeroed one with only its kind set stands in
        // for a real site.
        Record sample{};
        sample[site::kKind] = kind;
        auto* button = new NamedToolButton(pictures.Get(SiteIconName(sample), QSize(35, 35)), SiteKindName(kind), this);
        button->setObjectName(QStringLiteral("SiteTool%1").arg(kind));
        // Site buttons are of another class and do not go through AddTool, so the same three steps
        // are repeated here: join the group, enter tools_ and connect the click. A button missing
        // from tools_ would not be checked when its tool is set from elsewhere.
        group_->addButton(button);
        button->setToolTip(SiteKindName(kind));
        tools_.emplace_back(button, tool);
        // The tool is captured by value, since the local variable ends with each pass of the loop
        // while the button lives on.
        connect(button, &QToolButton::clicked, this, [this, tool] { session_.SetTool(tool); });
        column->addWidget(button);
    }

    column->addStretch(1);

    connect(&session_, &EditorSession::ToolChanged, this, &ToolPalette::ShowTool);
    // ToolChanged reports later changes only, so the tool already set is shown by hand.
    ShowTool();
}

QAbstractButton* ToolPalette::AddTool(QWidget* parent, const Tool& tool, const QPixmap& picture, const QString& name) {
    auto* button = new ToolButton(picture, parent);
    button->setToolTip(name);
    // The name is built from the part that tells tools of one kind apart, the brush or the lord.
    // Whatever is neither terrain nor castle is named as the select tool, so another kind would
    // need a case of its own here.
    button->setObjectName(tool.kind == Tool::Terrain  ? QStringLiteral("Brush_%1").arg(QChar(tool.brush))
                          : tool.kind == Tool::Castle ? QStringLiteral("CastleTool%1").arg(tool.lord)
                                                      : QStringLiteral("SelectTool"));
    group_->addButton(button);
    tools_.emplace_back(button, tool);
    connect(button, &QToolButton::clicked, this, [this, tool] { session_.SetTool(tool); });
    return button;
}

void ToolPalette::ShowTool() {
    const Tool& tool = session_.tool();
    for (auto& [button, t] : tools_) {
        const QSignalBlocker quiet(button);
        // The group is exclusive, so checking the matching button releases the former one, while
        // unchecking the group's checked button directly has no effect. If no stored tool equals
        // the current one, the former button therefore stays checked.
        button->setChecked(t == tool);
    }
    QString text;
    switch (tool.kind) {
    case Tool::Select:
        text = QStringLiteral("Click a field to see it in the panels; drag a castle or site to move it.");
        break;
    case Tool::Terrain:
        text = QStringLiteral(
                   "%1: click or drag to paint; coasts follow by themselves. Right click picks the "
                   "terrain under the mouse.")
                   .arg(BrushName(tool.brush));
        break;
    case Tool::Castle:
        text = QStringLiteral(
                   "Click a field to put lord %1's castle there. Right click a castle or site to "
                   "remove it.")
                   .arg(tool.lord);
        break;
    case Tool::Site:
        text = QStringLiteral("Click a field to place a %1 (or turn the site there into one).")
                   .arg(SiteKindName(tool.siteKind).toLower());
        break;
    }
    // The hint goes out only when its wording changes, so showing the same tool again does not
    // replace a message the session has given since.
    if (text != hint_) {
        hint_ = text;
        session_.Tell(text);
    }
}

}  // namespace varnholt::editor
