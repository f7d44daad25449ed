#pragma once
// BossMessage, the boss room message: the text stands left of the picture.

#include "kit/message_screen.h"

namespace varnholt::ui {

class BossMessage : public MessageScreen {
public:
    BossMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::BossMessage, MessageLayout{QSize(600, 330), true, true, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
