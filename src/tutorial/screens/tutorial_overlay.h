#pragma once
// The tutorial's widgets on a screen it guides: the do panel (TutorialPanel1), "Show tutorial"
// (TutorialPanel2), the look panel (TutorialPanel3), the large panels with "Continue" (TutorialPanel4
// and TutorialPanel5) and the blinking pointer (TutorialHand). They draw the rules' TutorialView
// when its screen is the host's and stay hidden otherwise; the pointer never takes a click.

#include <QPoint>
#include <QRect>
#include <string>

#include "context/tutorial_view.h"
#include "kit/screen_context.h"
#include "kit/tutorial_slot.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace varnholt::ui {

class FlatButton;
class ItemDetailPanel;
class TutorialPointer;

class TutorialOverlay : public TutorialSlot {
    Q_OBJECT
public:
    // panelAt: where the host wants the 233 x 177 panels, lowAt its second place for steps that
    // explain what stands at the first; the large panels are centred.
    TutorialOverlay(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                    QPoint lowAt = QPoint(-1, -1));

    void Refresh() override;

    QWidget* doPanel() const;
    QWidget* lookPanel() const;
    QWidget* largePanel() const;
    QWidget* showButton() const;
    QWidget* hand() const;

private:
    // Where the pointer stands, its picture, and what it explains, in the host's coordinates; a null
    // hand when the view has no pointer or its target is not on this screen.
    struct Aim {
        QRect hand;
        QRect explained;
        std::string picture;
        bool down = false;  // turned, above the target
    };

    QFrame* MakePanel(const char* name);
    Aim AimOf(const TutorialView& view) const;
    QRect TargetRect(const std::string& target) const;
    void PlacePanel(QWidget* panel, const TutorialView& view);
    void PlaceHand(const TutorialView& view);
    void ShapeDoPanel(QSize size);

    QWidget* host_;
    ScreenContext context_;
    TutorialScreen screen_;
    QPoint panelAt_;
    QPoint lowAt_;

    QFrame* do_ = nullptr;
    QLabel* doHeading_ = nullptr;
    QLabel* doText_ = nullptr;
    QLabel* doInstruction_ = nullptr;
    QVBoxLayout* doLayout_ = nullptr;
    QHBoxLayout* doRow_ = nullptr;
    QFrame* look_ = nullptr;
    QLabel* lookHeading_ = nullptr;
    QLabel* lookText_ = nullptr;
    QFrame* large_ = nullptr;
    QLabel* largeHeading_ = nullptr;
    QLabel* largeText_ = nullptr;
    QFrame* example_ = nullptr;
    ItemDetailPanel* exampleItem_ = nullptr;
    QLabel* largeNote_ = nullptr;
    FlatButton* show_ = nullptr;
    TutorialPointer* hand_ = nullptr;
};

// The maker the screen registry hands to the guided screens (ScreenContext::tutorialSlots).
TutorialSlot* NewTutorialOverlay(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                                 QPoint lowAt);

}  // namespace varnholt::ui
