#pragma once
// PictureMessage, the picture message, the most common message of the game.

#include "kit/message_screen.h"

namespace varnholt::ui {

class PictureMessage : public MessageScreen {
public:
    PictureMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::PictureMessage, MessageLayout{QSize(600, 330), true, false, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
