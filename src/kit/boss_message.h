#pragma once
// TFMessage1, the boss room message: the text stands left of the picture.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TFMessage1 : public MessageScreen {
public:
    TFMessage1(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TFMessage1, MessageLayout{QSize(600, 330), true, true, true, 1, false},
                        parent) {}
};

}  // namespace varnholt::ui
