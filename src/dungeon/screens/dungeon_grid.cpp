/*
 * Draws the floor from a DungeonView and offers the rooms the hero can walk to. All cells, door
 * halves, the hero's frame and marker and the move fields are created once; Draw only shows,
 * hides, moves and restacks them. From bottom to top the order is cells, doors, hero, move fields.
 * A click on a move field calls MoveHeroToward with its direction, and the hero's new place
 * appears at the next Draw.
 */
#include "dungeon/screens/dungeon_grid.h"

#include <QMouseEvent>

#include "context/game.h"
#include "dungeon/exploration.h"
#include "kit/look.h"

namespace varnholt::ui {
namespace {

constexpr int kDoorLength = 22;
constexpr int kDoorDepth = 7;
constexpr int kMarkerSide = 50;
// Index 0 to 3 means north, east, south, west here, in kDx and kDy, in the view's moveFields and
// in the direction given to MoveHeroToward, so these must keep one order. Rows count downward,
// which makes north -1 in kDy.
constexpr std::array<const char*, 4> kMoveFieldNames{"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"};
constexpr std::array<int, 4> kDx{0, 1, 0, -1};
constexpr std::array<int, 4> kDy{-1, 0, 1, 0};

// Rooms count from 1, so column 3 starts at 2 * 80 + 1 = 161 and row 2 at 75. The added pixel is
// the left half of the 2 spare pixels in the grid's width.
int CellLeft(int x) { return (x - 1) * DungeonGrid::kCellWidth + 1; }
int CellTop(int y) { return (y - 1) * DungeonGrid::kCellHeight; }

// A green frame over a room next to the hero; a click walks there.
class MoveField : public QWidget {
public:
    MoveField(QWidget* parent, Game& game, int direction) : QWidget(parent), game_(game), direction_(direction) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("border: 3px solid rgb(60, 200, 70); background: rgba(60, 200, 70, 28);"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) MoveHeroToward(game_, direction_);
    }

private:
    Game& game_;
    int direction_;
};

// One half of a door: a wooden plank with iron edges.
QWidget* DoorHalf(QWidget* parent) {
    auto* half = new QWidget(parent);
    half->setAttribute(Qt::WA_StyledBackground);
    // Lets the pointer's events pass to what lies below, so a door never takes a press or a move
    // from the grid.
    half->setAttribute(Qt::WA_TransparentForMouseEvents);
    half->setStyleSheet(LookStyle("background: rgb(120, 78, 36); border: 1px solid @gold;"));
    half->hide();
    return half;
}

}  // namespace

DungeonGrid::DungeonGrid(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain)
    : QWidget(parent), game_(game), pictures_(pictures) {
    setObjectName(QStringLiteral("DungeonGrid"));
    setFixedSize(kRoomColumns * kCellWidth + 2, kRoomRows * kCellHeight);
    // Without tracking, Qt reports moves only while a button is held, and DungeonScreen needs the
    // plain moves over the grid to close the hover box.
    setMouseTracking(true);
    for (int y = 1; y <= kRoomRows; ++y)
        for (int x = 1; x <= kRoomColumns; ++x) {
            // The name is the row's letter and the column's number: x = 3, y = 2 gives "RoomB3".
            QLabel* cell = PictureLabel(this, QStringLiteral("Room%1%2").arg(QChar('A' + y - 1)).arg(x),
                                        QRect(CellLeft(x), CellTop(y), kCellWidth, kCellHeight));
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            cell->hide();
            cells_[DungeonView::Cell(x, y)] = cell;
        }
    // A second pass, because a door reaches into the neighbouring room: halves made in the first
    // pass would lie under cells created later.
    for (int y = 1; y <= kRoomRows; ++y)
        for (int x = 1; x <= kRoomColumns; ++x) {
            const std::size_t c = DungeonView::Cell(x, y);
            const int centreX = CellLeft(x) + (kCellWidth - kDoorLength) / 2;
            const int centreY = CellTop(y) + (kCellHeight - kDoorLength) / 2;
            // The first half lies in the room above and the second in this one. For room (3, 2)
            // both start at x = 161 + 29 = 190, one at y = 68 and the other at y = 75. In the top
            // row the first half falls outside the grid and is clipped.
            doorsNorth_[c] = {DoorHalf(this), DoorHalf(this)};
            doorsNorth_[c][0]->setGeometry(centreX, CellTop(y) - kDoorDepth, kDoorLength, kDoorDepth);
            doorsNorth_[c][1]->setGeometry(centreX, CellTop(y), kDoorLength, kDoorDepth);
            // The same pair turned sideways: the first half at this room's right edge, the second
            // at the left edge of the room to the east.
            doorsEast_[c] = {DoorHalf(this), DoorHalf(this)};
            doorsEast_[c][0]->setGeometry(CellLeft(x + 1) - kDoorDepth, centreY, kDoorDepth, kDoorLength);
            doorsEast_[c][1]->setGeometry(CellLeft(x + 1), centreY, kDoorDepth, kDoorLength);
        }
    heroFrame_ = new QWidget(this);
    heroFrame_->setAttribute(Qt::WA_StyledBackground);
    heroFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    heroFrame_->setStyleSheet(QStringLiteral("border: 3px solid rgb(250, 220, 40); background: transparent;"));
    heroFrame_->resize(kCellWidth, kCellHeight);
    heroMarker_ = PictureLabel(this, QStringLiteral("HeroMarker"), QRect(0, 0, kMarkerSide, kMarkerSide));
    heroMarker_->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    explain(heroMarker_, DungeonControl::HeroMarker);
    for (std::size_t d = 0; d < moveFields_.size(); ++d) {
        moveFields_[d] = new MoveField(this, game_, static_cast<int>(d));
        moveFields_[d]->setObjectName(QString::fromLatin1(kMoveFieldNames[d]));
        moveFields_[d]->resize(kCellWidth, kCellHeight);
        moveFields_[d]->hide();
    }
}

void DungeonGrid::Draw(const DungeonView& view) {
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        // An empty name hides the cell, leaving the grid's background in its place.
        ShowPicture(cells_[c], pictures_, view.cells[c]);
        doorsNorth_[c][0]->setVisible(view.doorsNorth[c].first);
        doorsNorth_[c][1]->setVisible(view.doorsNorth[c].second);
        doorsEast_[c][0]->setVisible(view.doorsEast[c].first);
        doorsEast_[c][1]->setVisible(view.doorsEast[c].second);
        doorsNorth_[c][0]->raise();
        doorsNorth_[c][1]->raise();
        doorsEast_[c][0]->raise();
        doorsEast_[c][1]->raise();
    }
    // A position outside the 7 x 5 rooms means there is no hero to draw, and the frame, marker and
    // move fields are all hidden.
    const bool onFloor = view.heroX >= 1 && view.heroX <= kRoomColumns && view.heroY >= 1 && view.heroY <= kRoomRows;
    heroFrame_->setVisible(onFloor);
    heroMarker_->setVisible(onFloor);
    if (onFloor) {
        heroFrame_->move(CellLeft(view.heroX), CellTop(view.heroY));
        // Centres the 50 pixel marker in the room: 15 from its left and, with integer division, 12
        // from its top.
        heroMarker_->move(CellLeft(view.heroX) + (kCellWidth - kMarkerSide) / 2,
                          CellTop(view.heroY) + (kCellHeight - kMarkerSide) / 2);
        DrawHeroPortrait(view.panel.portrait);
        heroFrame_->raise();
        heroMarker_->raise();
    }
    for (std::size_t d = 0; d < moveFields_.size(); ++d) {
        // The view decides which directions are open. With the hero at (3, 2) the east field goes
        // to room (4, 2), at x = 241 and y = 75.
        moveFields_[d]->setVisible(onFloor && view.moveFields[d]);
        moveFields_[d]->move(CellLeft(view.heroX + kDx[d]), CellTop(view.heroY + kDy[d]));
        moveFields_[d]->raise();
    }
}

void DungeonGrid::DrawHeroPortrait(const std::string& portrait) {
    // ShowPicture hides a label whose name is empty, so a default portrait keeps the marker on the
    // floor.
    ShowPicture(heroMarker_, pictures_, portrait.empty() ? "hero1.jpg" : portrait);
}

}  // namespace varnholt::ui
