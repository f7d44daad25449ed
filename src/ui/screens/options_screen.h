#pragma once
// TFOptions: the options screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFOptions : public PlaceholderScreen {
public:
    TFOptions(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFOptions, QStringLiteral("Options"), parent) {}
};

}  // namespace varnholt::ui
