#pragma once
// TwoChoiceMessage, the two-choice dialog with a picture; it closes only by one of its buttons, or by the
// hidden dungeon trigger: a double click on the ornament in its top-left corner.

#include "kit/message_screen.h"

namespace varnholt::ui {

class TwoChoiceMessage : public MessageScreen {
public:
    TwoChoiceMessage(ScreenContext context, QWidget* parent)
        : MessageScreen(context, Screen::TwoChoice, MessageLayout{QSize(600, 330), true, false, true, 2, true},
                        parent) {}

    // The corner ornament that hides the trigger.
    static QRect HiddenTrigger() { return QRect(0, 0, 2 * kTriggerSize, 2 * kTriggerSize); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static constexpr int kTriggerSize = 12;
};

}  // namespace varnholt::ui
