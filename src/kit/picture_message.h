#pragma once
// TFMessage2, the picture message, the most common message of the game.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFMessage2 : public MessageScreen {
public:
    TFMessage2(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFMessage2, MessageLayout{QSize(600, 330), true, false, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
