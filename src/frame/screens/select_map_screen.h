#pragma once
// TFSelectMap: the scenario selection screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFSelectMap : public PlaceholderScreen {
public:
    TFSelectMap(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFSelectMap, QStringLiteral("Scenario selection"), parent) {}
};

}  // namespace varnholt::ui
