#pragma once
// DungeonScreen, the dungeon screen: the floor, the status column, the actions and the backpack, and the
// combat panel over the floor during a fight. It draws Game::dungeon and calls the dungeon rules.

#include <QHash>

#include "dungeon/dungeon_help.h"
#include "kit/hover_start.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class TutorialSlot;

class BackpackRow;
class CombatPanel;
class DungeonGrid;
class HeroStatus;

class DungeonScreen : public ScreenBase {
    Q_OBJECT
public:
    DungeonScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

protected:
    bool CanClose() override;
    void OnOpening() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Explain(QWidget* widget, DungeonControl control);
    void DrawHover();

    DungeonGrid* grid_ = nullptr;
    HeroStatus* status_ = nullptr;
    BackpackRow* backpack_ = nullptr;
    CombatPanel* combat_ = nullptr;
    QLabel* hoverPanel_ = nullptr;
    QHash<QObject*, DungeonControl> explained_;
    QWidget* hovered_ = nullptr;
    HoverStart hoverStart_;
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
