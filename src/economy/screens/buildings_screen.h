#pragma once
// BuildingsScreen: the castle with its nine building tiles in a U around it, and the cost panel of the
// chosen building with "Build" and "Back".

#include <array>

#include "economy/buildings.h"
#include "kit/screen_base.h"

class QFrame;
class QLabel;

namespace varnholt::ui {

class TutorialSlot;

class FlatButton;
class PictureButton;

class BuildingsScreen : public ScreenBase {
public:
    BuildingsScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    // The chosen tile's cost panel; 0 while it is hidden.
    int shownBuilding() const { return shown_; }

protected:
    void OnOpening() override;

private:
    void RefreshTiles();
    void SelectBuilding(int building);
    void HidePanel();
    void Build();

    std::array<PictureButton*, kBuildingCount> tiles_{};
    QFrame* panel_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* gold_ = nullptr;
    QLabel* honor_ = nullptr;
    std::array<QLabel*, 3> slotIcons_{};
    std::array<QLabel*, 3> slotAmounts_{};
    FlatButton* build_ = nullptr;
    int shown_ = 0;
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
