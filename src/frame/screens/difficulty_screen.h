#pragma once
// TFDifficulty: the difficulty level screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFDifficulty : public PlaceholderScreen {
public:
    TFDifficulty(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFDifficulty, QStringLiteral("Difficulty level"), parent) {}
};

}  // namespace varnholt::ui
