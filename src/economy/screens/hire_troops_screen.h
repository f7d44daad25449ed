#pragma once
// HireTroopsScreen: four rows (soldier, knight, archer, catapult) with picture, price, description and
// a buy button each; one click hires one battalion.

#include <array>

#include "economy/hiring.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class TutorialSlot;

class PictureButton;

class HireTroopsScreen : public ScreenBase {
public:
    HireTroopsScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

protected:
    void OnOpening() override;

private:
    void RefreshRows();

    std::array<QLabel*, kTroopTypes> pictures_{};
    std::array<QLabel*, kTroopTypes> prices_{};
    std::array<PictureButton*, kTroopTypes> buy_{};
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
