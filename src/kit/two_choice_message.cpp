#include "kit/two_choice_message.h"

#include <QMouseEvent>

#include "context/game.h"

namespace varnholt::ui {

void TwoChoiceMessage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!HiddenTrigger().contains(event->position().toPoint())) return MessageScreen::mouseDoubleClickEvent(event);
    if (!context_.game.hooks.OfferDungeonCheat(context_.game)) return;
    result_ = -1;
    answered_ = true;
    close();
}

}  // namespace varnholt::ui
