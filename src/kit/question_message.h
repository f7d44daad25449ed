#pragma once
// QuestionMessage, the yes/no question; it closes only by one of its buttons.

#include "kit/message_screen.h"

namespace varnholt::ui {

class QuestionMessage : public MessageScreen {
public:
    QuestionMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::Question, MessageLayout{QSize(460, 220), false, false, false, 2, true},
                        parent) {}
};

}  // namespace varnholt::ui
