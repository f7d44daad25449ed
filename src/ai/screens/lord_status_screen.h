#pragma once
// TFAIStatusScreen: the lord status screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFAIStatusScreen : public PlaceholderScreen {
public:
    TFAIStatusScreen(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFAIStatusScreen, QStringLiteral("Lord status"), parent) {}
};

}  // namespace varnholt::ui
