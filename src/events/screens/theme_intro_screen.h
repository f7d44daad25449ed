#pragma once
// TFIntro3: the theme screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFIntro3 : public PlaceholderScreen {
public:
    TFIntro3(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFIntro3, QStringLiteral("Theme"), parent) {}
};

}  // namespace varnholt::ui
