#pragma once
// The tutorial's panels and pointer on a screen it guides. A guided screen asks for them here and
// refreshes them on its own Display::Tutorial... value; the tutorial's screens make them
// (tutorial/screens/tutorial_overlay), so a guided screen knows nothing of the tutorial's steps. A
// screen built without the tutorial's maker gets a stand-in that shows nothing.

#include <QObject>
#include <QPoint>
#include <QSize>

#include "context/tutorial_view.h"
#include "kit/screen_context.h"

namespace varnholt::ui {

// The do and look panels' size; the large panels are centred.
inline constexpr QSize kTutorialPanelSize{233, 177};

class TutorialSlot : public QObject {
public:
    explicit TutorialSlot(QObject* parent) : QObject(parent) {}
    // Draws the tutorial's view when its screen is the host's; hides everything otherwise.
    virtual void Refresh() {}
};

// panelAt: where the host wants the 233 x 177 panels, lowAt its second place for steps that explain
// what stands at the first; the large panels are centred.
TutorialSlot* MakeTutorialSlot(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                               QPoint lowAt = QPoint(-1, -1));

}  // namespace varnholt::ui
