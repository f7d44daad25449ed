#pragma once
// OptionsScreen, the in-game options: save or load, leave for the main menu, or go back to the game, and
// the music and effects volumes. It stays on top of the game's other windows; a hidden square in its
// top-left corner leads to the cheats.

#include <utility>
#include <vector>

#include "files/player_settings.h"
#include "kit/screen_base.h"

class QSlider;

namespace varnholt::ui {

class OptionsScreen : public ScreenBase {
    Q_OBJECT
public:
    OptionsScreen(ScreenContext context, QWidget* parent);

protected:
    void OnOpening() override;

private:
    void SaveSettings();

    std::vector<std::pair<QSlider*, int PlayerSettings::*>> volumes_;  // each slider and its setting
    bool draggingSlider_ = false;
};

}  // namespace varnholt::ui
