#pragma once
// CreditsScreen: who made the game, and where its art comes from.

#include "kit/screen_base.h"

namespace varnholt::ui {

class CreditsScreen : public ScreenBase {
    Q_OBJECT
public:
    CreditsScreen(ScreenContext context, QWidget* parent);
};

}  // namespace varnholt::ui
