#pragma once
// TFBuildings: the castle buildings screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFBuildings : public PlaceholderScreen {
public:
    TFBuildings(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFBuildings, QStringLiteral("Castle buildings"), parent) {}
};

}  // namespace varnholt::ui
