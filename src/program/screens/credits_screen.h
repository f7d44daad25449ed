#pragma once
// TFCredits: who made the game, and where its art comes from.

#include "kit/screen_base.h"

namespace varnholt::ui {

class TFCredits : public ScreenBase {
    Q_OBJECT
public:
    TFCredits(ScreenContext context, QWidget* parent);
};

}  // namespace varnholt::ui
