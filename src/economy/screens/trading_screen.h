#pragma once
// TFTrading: the trading screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFTrading : public PlaceholderScreen {
public:
    TFTrading(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFTrading, QStringLiteral("Trading"), parent) {}
};

}  // namespace varnholt::ui
