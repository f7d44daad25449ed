#pragma once
// TForm3: the dungeon screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TForm3 : public PlaceholderScreen {
public:
    TForm3(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TForm3, QStringLiteral("Dungeon"), parent) {}
};

}  // namespace varnholt::ui
