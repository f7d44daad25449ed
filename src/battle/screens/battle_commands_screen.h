#pragma once
// CommandEditorScreen, the command editor: three formation buttons and, for the one selected,
// the orders of the melee, fast melee and range units as three choice lists.

#include <QComboBox>
#include <array>

#include "kit/picture_button.h"
#include "kit/screen_base.h"

namespace varnholt::ui {

class CommandEditorScreen : public ScreenBase {
    Q_OBJECT
public:
    CommandEditorScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

protected:
    void OnOpening() override;

private:
    void Redraw();

    std::array<PictureButton*, 3> formations_{};
    std::array<QComboBox*, 3> orders_{};  // melee, fast melee, range
    bool redrawing_ = false;
};

}  // namespace varnholt::ui
