#include "kit/tutorial_slot.h"

#include <QWidget>

namespace varnholt::ui {

TutorialSlot* MakeTutorialSlot(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                               QPoint lowAt) {
    if (context.tutorialSlots) return context.tutorialSlots(host, context, screen, panelAt, lowAt);
    return new TutorialSlot(host);
}

}  // namespace varnholt::ui
