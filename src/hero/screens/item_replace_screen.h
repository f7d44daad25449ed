#pragma once
// TFItemReplace: the item replacement screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFItemReplace : public PlaceholderScreen {
public:
    TFItemReplace(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFItemReplace, QStringLiteral("Item replacement"), parent) {}
};

}  // namespace varnholt::ui
