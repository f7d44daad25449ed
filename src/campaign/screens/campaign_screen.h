#pragma once
// TFCampaign1: the campaign screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFCampaign1 : public PlaceholderScreen {
public:
    TFCampaign1(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFCampaign1, QStringLiteral("Campaign"), parent) {}
};

}  // namespace varnholt::ui
