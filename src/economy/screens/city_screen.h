#pragma once
// TFCity: the city screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFCity : public PlaceholderScreen {
public:
    TFCity(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFCity, QStringLiteral("City"), parent) {}
};

}  // namespace varnholt::ui
