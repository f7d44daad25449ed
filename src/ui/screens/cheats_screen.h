#pragma once
// TFCheats: the cheats screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFCheats : public PlaceholderScreen {
public:
    TFCheats(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFCheats, QStringLiteral("Cheats"), parent) {}
};

}  // namespace varnholt::ui
