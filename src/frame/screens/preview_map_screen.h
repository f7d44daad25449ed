#pragma once
// TFPreviewMap: the scenario preview screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFPreviewMap : public PlaceholderScreen {
public:
    TFPreviewMap(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFPreviewMap, QStringLiteral("Scenario preview"), parent) {}
};

}  // namespace varnholt::ui
