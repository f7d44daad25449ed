#pragma once
// TFItemTreasure: the item found screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFItemTreasure : public PlaceholderScreen {
public:
    TFItemTreasure(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFItemTreasure, QStringLiteral("Item found"), parent) {}
};

}  // namespace varnholt::ui
