#pragma once
// TFBuyItems: the buy items screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFBuyItems : public PlaceholderScreen {
public:
    TFBuyItems(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFBuyItems, QStringLiteral("Buy items"), parent) {}
};

}  // namespace varnholt::ui
