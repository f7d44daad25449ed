#pragma once
// TFGoldTreasure: the gold found screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFGoldTreasure : public PlaceholderScreen {
public:
    TFGoldTreasure(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFGoldTreasure, QStringLiteral("Gold found"), parent) {}
};

}  // namespace varnholt::ui
