#pragma once
// TFHelpMessage, the help mode message and the automatic warnings.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFHelpMessage : public MessageScreen {
public:
    TFHelpMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFHelpMessage, MessageLayout{QSize(600, 330), true, false, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
