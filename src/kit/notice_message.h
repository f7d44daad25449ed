#pragma once
// NoticeMessage, a short notice with one "Continue" button.

#include "kit/message_screen.h"

namespace varnholt::ui {

class NoticeMessage : public MessageScreen {
public:
    NoticeMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::Notice, MessageLayout{QSize(440, 210), false, false, false, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
