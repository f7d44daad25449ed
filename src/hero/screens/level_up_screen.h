#pragma once
// TFLevelUp: the level up screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFLevelUp : public PlaceholderScreen {
public:
    TFLevelUp(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFLevelUp, QStringLiteral("Level up"), parent) {}
};

}  // namespace varnholt::ui
