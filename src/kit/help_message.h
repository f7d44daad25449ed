#pragma once
// HelpMessage, the help mode message and the automatic warnings.

#include "kit/message_screen.h"

namespace varnholt::ui {

class HelpMessage : public MessageScreen {
public:
    HelpMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::Help, MessageLayout{QSize(600, 330), true, false, true, 1, false}, parent) {}
};

}  // namespace varnholt::ui
