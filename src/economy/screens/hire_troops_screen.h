#pragma once
// TFHireTroops: the hire troops screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFHireTroops : public PlaceholderScreen {
public:
    TFHireTroops(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFHireTroops, QStringLiteral("Hire troops"), parent) {}
};

}  // namespace varnholt::ui
