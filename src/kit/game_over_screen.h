#pragma once
// TFGameOver, the end of a game: title, picture, text and "Quit".

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFGameOver : public MessageScreen {
public:
    TFGameOver(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFGameOver, MessageLayout{QSize(640, 400), true, false, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
