#pragma once
// LevelUpScreen: the hero has reached a new level. A picture, the new level in big figures, what it
// brings, and "Continue".

#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class LevelUpScreen : public ScreenBase {
    Q_OBJECT
public:
    LevelUpScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

protected:
    void OnOpening() override;

private:
    QLabel* level_ = nullptr;
};

}  // namespace varnholt::ui
