#pragma once
// CheatsScreen, the cheat screen: a plain window with a few buttons that change the current lord's
// treasury, and one that shows the computer lords' status report beside the game.

#include "kit/screen_base.h"

namespace varnholt::ui {

class CheatsScreen : public ScreenBase {
    Q_OBJECT
public:
    CheatsScreen(ScreenContext context, QWidget* parent);
};

}  // namespace varnholt::ui
