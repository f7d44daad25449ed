#pragma once
// GameOverScreen, the end of a game: title, picture, text and "Quit".

#include "kit/message_screen.h"

namespace varnholt::ui {

class GameOverScreen : public MessageScreen {
public:
    GameOverScreen(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::GameOver, MessageLayout{QSize(640, 400), true, false, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
