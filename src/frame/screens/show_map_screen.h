#pragma once
// TFShowMap: the scenario details screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFShowMap : public PlaceholderScreen {
public:
    TFShowMap(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFShowMap, QStringLiteral("Scenario details"), parent) {}
};

}  // namespace varnholt::ui
