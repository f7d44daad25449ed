#pragma once
// TFSaveLoad: the save / load screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFSaveLoad : public PlaceholderScreen {
public:
    TFSaveLoad(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFSaveLoad, QStringLiteral("Save / Load"), parent) {}
};

}  // namespace varnholt::ui
