#pragma once
// TFIntro2: the intro screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFIntro2 : public PlaceholderScreen {
public:
    TFIntro2(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFIntro2, QStringLiteral("Intro"), parent) {}
};

}  // namespace varnholt::ui
