#pragma once
// TFMessage5, the yes/no question; it closes only by one of its buttons.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFMessage5 : public MessageScreen {
public:
    TFMessage5(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFMessage5, MessageLayout{QSize(460, 220), false, false, false, 2, true},
                        parent) {}
};

}  // namespace varnholt::ui
