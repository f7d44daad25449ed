#pragma once
// CampaignScreen, the campaign screen: the 10 x 10 map with castles, armies, icons and the move
// markers, the status panel, and the command panel. It draws Game::map and calls the rules.

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <array>

#include "battle/screens/battle_panel.h"
#include "campaign/campaign_help.h"
#include "context/map_view.h"
#include "display/hover_help.h"
#include "display/screens/theme_column.h"
#include "kit/flat_button.h"
#include "kit/hover_start.h"
#include "kit/screen_base.h"
#include "world/world.h"

namespace varnholt::ui {

class TutorialSlot;

class CampaignScreen : public ScreenBase {
    Q_OBJECT
public:
    CampaignScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    QWidget* mapPanel() const { return map_; }
    BattlePanel* battlePanel() const { return battlePanel_; }

protected:
    bool CanClose() override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMap();
    void BuildPanels();
    void DrawMap();
    void DrawStatus();
    // Notes when the army becomes able to move (the player's turn, moves left, no battle).
    void NoteWhetherTheArmyCanMove();
    void Place(QLabel* label, const PlacedPicture& placed);
    // A spawn or site icon: drawn round over the terrain, whatever the shape of its picture.
    void PlaceIcon(QLabel* label, const PlacedPicture& placed);
    QPixmap Scaled(const std::string& name, QSize size);
    // The control explains itself: help on a right click, a hint while the mouse is over it.
    void AddExplained(QWidget* widget, CampaignControl control);
    void mouseMoveEvent(QMouseEvent* event) override;

    QWidget* map_ = nullptr;
    std::array<QLabel*, kMapSize * kMapSize> fields_{};
    std::array<QLabel*, kLordCount + 1> castles_{};
    std::array<QLabel*, kLordCount + 1> armies_{};
    std::array<QLabel*, kSpawnSlots + 1> spawns_{};
    std::array<QLabel*, kSiteCount + 1> sites_{};
    std::array<QWidget*, 4> markers_{};
    QLabel* hero_ = nullptr;
    QLabel* heroLevel_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* hourglass_ = nullptr;
    FlatButton* move_ = nullptr;
    std::array<QLabel*, 7> resources_{};
    std::array<QLabel*, 4> troops_{};
    QHash<QObject*, CampaignControl> explained_;
    HoverStart hoverStart_;
    bool armyCanMove_ = false;
    QElapsedTimer armyMovableSince_;
    QLabel* hoverPanel_ = nullptr;
    BattlePanel* battlePanel_ = nullptr;  // over the command panel while a battle runs
    ThemeColumn* themeColumn_ = nullptr;  // the theme's troops and tokens below the army panel
    TutorialSlot* tutorial_ = nullptr;    // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
