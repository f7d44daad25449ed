#pragma once
// The dungeon screen's floor: 7 x 5 room cells of 80 x 75, the door halves between them, the hero
// marker with its yellow frame, and the four green move fields over the rooms next to the hero.

#include <QWidget>
#include <array>
#include <string>

#include "context/dungeon_view.h"
#include "dungeon/screens/dungeon_widgets.h"

class QLabel;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class DungeonGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 80;
    static constexpr int kCellHeight = 75;

    DungeonGrid(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain);
    void Draw(const DungeonView& view);
    // The marker shows the hero's portrait as the hero panel does, struck or not.
    void DrawHeroPortrait(const std::string& portrait);

private:
    Game& game_;
    PictureCache& pictures_;
    std::array<QLabel*, kRoomCells> cells_{};
    std::array<std::array<QWidget*, 2>, kRoomCells> doorsNorth_{};
    std::array<std::array<QWidget*, 2>, kRoomCells> doorsEast_{};
    QLabel* heroMarker_ = nullptr;
    QWidget* heroFrame_ = nullptr;
    std::array<QWidget*, 4> moveFields_{};
};

}  // namespace varnholt::ui
