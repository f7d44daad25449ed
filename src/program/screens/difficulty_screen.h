#pragma once
// DifficultyScreen, the difficulty choice: seven levels, those beyond the unlocked difficulty locked.

#include <array>

#include "kit/picture_button.h"
#include "kit/screen_base.h"
#include "world/scenario_table.h"

namespace varnholt::ui {

class TutorialSlot;

class DifficultyScreen : public ScreenBase {
    Q_OBJECT
public:
    DifficultyScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    PictureButton* levelButton(int level) const { return levels_[static_cast<std::size_t>(level - 1)]; }

protected:
    void OnOpening() override;
    // The screen has no other way out than a level: Escape and the window's close are refused.
    bool CanClose() override;

private:
    std::array<PictureButton*, kDifficultyLevels> levels_{};
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
