#pragma once
// TFOptions, the in-game options: save or load, leave for the main menu, or go back to the game. It
// stays on top of the game's other windows; a hidden square in its top-left corner leads to the cheats.

#include "core/screens/screen_base.h"

namespace varnholt::ui {

class TFOptions : public ScreenBase {
    Q_OBJECT
public:
    TFOptions(ScreenContext context, QWidget* parent);
};

}  // namespace varnholt::ui
