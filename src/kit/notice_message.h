#pragma once
// TFMessage3, a short notice with one "Continue" button.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFMessage3 : public MessageScreen {
public:
    TFMessage3(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFMessage3, MessageLayout{QSize(440, 210), false, false, false, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
