#pragma once
// TFModifyBattleCommands: the battle commands screen. Its rules are not built yet; it opens and closes.

#include "ui/screens/placeholder_screen.h"

namespace varnholt::ui {

class TFModifyBattleCommands : public PlaceholderScreen {
public:
    TFModifyBattleCommands(ScreenContext context, QWidget* parent)
        : PlaceholderScreen(context, Screen::TFModifyBattleCommands, QStringLiteral("Battle commands"), parent) {}
};

}  // namespace varnholt::ui
