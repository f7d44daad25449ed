#pragma once
// ChoiceMessage, the choice of two or three options. With three the third option shows and the window
// is 413 pixels high; with two it is hidden and the window is 365 high. While the tutorial runs a
// blinking hand points at the first option.

#include "kit/message_screen.h"
#include "kit/tutorial_pointer.h"

namespace varnholt::ui {

class ChoiceMessage : public MessageScreen {
    Q_OBJECT
public:
    static constexpr int kTwoOptionHeight = 365;
    static constexpr int kThreeOptionHeight = 413;

    ChoiceMessage(ScreenContext context, QWidget* parent);
    void Prepare(const DialogRequest& request) override;
    void RefreshDisplay(int display) override;
    int optionCount() const { return optionCount_; }
    QWidget* thirdOption() const { return buttons_.at(2); }
    QWidget* tutorialHand() const { return hand_; }

protected:
    void OnOpening() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();

    int optionCount_ = 3;
    TutorialPointer* hand_ = nullptr;
};

}  // namespace varnholt::ui
