/*
 * Adapts the general message dialog to a choice of two or three options, with a tutorial hand
 * beside the first. Prepare sets the option count, lets the base class take the request and then
 * calls Arrange to fit the window and the buttons. The hand's visibility depends on shared game
 * state, read at opening and again at each ChoiceTutorial refresh.
 */
#include "kit/choice_message.h"

#include <QPainter>

#include "context/game.h"
#include "context/tutorial_hooks.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {
constexpr int kWidth = 560;
constexpr int kMargin = kFrameWidth + 14;
constexpr int kOptionHeight = 40;
constexpr int kOptionGap = 8;
constexpr int kOptionsTop = 250;
constexpr int kOptionsLeft = kMargin + 96;  // room for the tutorial's hand left of the first option
}  // namespace

ChoiceMessage::ChoiceMessage(ScreenContext context, QWidget* parent)
    : MessageScreen(context, Screen::Choice,
                    MessageLayout{QSize(kWidth, kThreeOptionHeight), true, false, true, 3, false}, parent) {
    picture_->setGeometry(kMargin, 56, 180, 180);
    text_->setGeometry(kMargin + 196, 56, kWidth - 2 * kMargin - 196, 180);

    hand_ = new TutorialPointer(this, context_.pictures);
    hand_->SetPicture("tutorialclick_right.jpg");
    hand_->SetTarget("Button1");

    // Arrange moves the hand, so it can run only after hand_ has been created.
    Arrange();
}

void ChoiceMessage::Prepare(const DialogRequest& request) {
    // Fewer than three buttons counts as two, and more than three as three.
    optionCount_ = request.buttons.size() >= 3 ? 3 : 2;
    MessageScreen::Prepare(request);
    // Arranging after the base class gives optionCount_ the last word on whether the third button
    // shows.
    Arrange();
}

void ChoiceMessage::Arrange() {
    const bool three = optionCount_ == 3;
    // The heights differ by one option and its gap, 40 + 8 = 48. The last option ends at 338 in a
    // window of 365, or at 386 in one of 413.
    setFixedSize(kWidth, three ? kThreeOptionHeight : kTwoOptionHeight);
    for (int i = 0; i < 3; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(kOptionsLeft, kOptionsTop + i * (kOptionHeight + kOptionGap),
                                                           kWidth - kOptionsLeft - kMargin - 40, kOptionHeight);
    buttons_[2]->setVisible(three);
    hand_->move(kOptionsLeft - 4 - hand_->width(), kOptionsTop);
}

void ChoiceMessage::OnOpening() {
    MessageScreen::OnOpening();
    hand_->setVisible(context_.game.messages.choiceHandVisible && context_.game.tutorial.running);
    // The hand's clock runs whenever the dialog opens; it stops itself while the tutorial is off.
    context_.game.port.StartTimer(TimerId::ChoiceTutorial, kTutorialTimerMs);
}

void ChoiceMessage::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::ChoiceTutorial))
        hand_->setVisible(context_.game.messages.choiceHandVisible && context_.game.tutorial.running);
}

void ChoiceMessage::paintEvent(QPaintEvent* event) {
    MessageScreen::paintEvent(event);
    // Bottom ornaments follow the window's height (at 353/357 or 401/405).
    QPainter p(this);
    const int base = height() - 12;
    p.setPen(QPen(kGold.darker(140), 1));
    p.drawLine(kMargin, base, width() - kMargin, base);
    p.drawLine(kMargin, base + 4, width() - kMargin, base + 4);
}

}  // namespace varnholt::ui
