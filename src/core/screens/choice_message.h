#pragma once
// TFMessage7, the choice of two or three options. With three the third option shows and the window
// is 413 pixels high; with two it is hidden and the window is 365 high. While the tutorial runs a
// blinking hand and a small tutorial panel can point at the options.

#include "core/screens/message_screen.h"

namespace varnholt::ui {

class TFMessage7 : public MessageScreen {
    Q_OBJECT
public:
    static constexpr int kTwoOptionHeight = 365;
    static constexpr int kThreeOptionHeight = 413;

    TFMessage7(ScreenContext context, QWidget* parent);
    void Prepare(const DialogRequest& request) override;
    void RefreshDisplay(int display) override;
    void SetTutorialPanelVisible(bool visible);
    void ShowCityChoiceTutorial();
    int optionCount() const { return optionCount_; }
    QWidget* thirdOption() const { return buttons_.at(2); }
    QWidget* tutorialHand() const { return hand_; }

protected:
    void OnOpening() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();

    int optionCount_ = 3;
    QLabel* hand_ = nullptr;
    QWidget* tutorialPanel_ = nullptr;
};

}  // namespace varnholt::ui
