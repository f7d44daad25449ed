#pragma once
// TFMessage4, the two-choice dialog with a picture; it closes only by one of its buttons.

#include "ui/screens/message_screen.h"

namespace varnholt::ui {

class TFMessage4 : public MessageScreen {
public:
    TFMessage4(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFMessage4, MessageLayout{QSize(600, 330), true, false, true, 2, true}, parent) {}
};

}  // namespace varnholt::ui
