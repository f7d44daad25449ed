#pragma once
// A screen whose rules are not built yet: it opens with its caption and role as the title and a
// "Back" button that closes it, and offers nothing else.

#include "ui/screens/screen_base.h"

namespace varnholt::ui {

class PlaceholderScreen : public ScreenBase {
    Q_OBJECT
public:
    PlaceholderScreen(ScreenContext context, Screen screen, const QString& role, QWidget* parent);
};

}  // namespace varnholt::ui
