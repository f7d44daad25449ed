/*
 * Shows a message with a picture, a text and two or three option buttons, plus the tutorial's
 * pointing hand and panel when the lesson needs them. Prepare sets the number of options and
 * Arrange fits the window to it. OnOpening then sets up the hand and starts its timer, and
 * RefreshDisplay brings hand and panel up to date from the game's state.
 */
#include "core/screens/choice_message.h"

#include <QPainter>
#include <QVBoxLayout>

#include "core/game.h"
#include "core/screens/look.h"
#include "core/screens/picture_cache.h"
#include "core/tutorial_hooks.h"

namespace varnholt::ui {
namespace {
constexpr int kWidth = 560;
constexpr int kMargin = kFrameWidth + 14;
constexpr int kOptionHeight = 40;
constexpr int kOptionGap = 8;
constexpr int kOptionsTop = 250;
}  // namespace

TFMessage7::TFMessage7(ScreenContext context, QWidget* parent)
    : MessageScreen(context, Screen::TFMessage7,
                    MessageLayout{QSize(kWidth, kThreeOptionHeight), true, false, true, 3, false}, parent) {
    picture_->setGeometry(kMargin, 56, 180, 180);
    // The text begins 16 pixels right of the 180-pixel picture and ends at the right margin.
    text_->setGeometry(kMargin + 196, 56, kWidth - 2 * kMargin - 196, 180);

    hand_ = new QLabel(this);
    hand_->setObjectName(QStringLiteral("TutorialHand"));
    hand_->setFixedSize(85, 40);
    hand_->setStyleSheet(QStringLiteral("background: white;"));
    hand_->setAlignment(Qt::AlignCenter);
    hand_->hide();

    tutorialPanel_ = new QWidget(this);
    tutorialPanel_->setObjectName(QStringLiteral("TutorialPanel1"));
    tutorialPanel_->setStyleSheet(QStringLiteral("background: rgb(226,210,172); color: black;"));
    auto* layout = new QVBoxLayout(tutorialPanel_);
    // The heading has to be created first, because ShowCityChoiceTutorial replaces the text of the
    // first label it finds in the panel.
    for (const char* line : {"Tutorial:", "Lets attack them! We need their city!", "Please click on \"Conquer\"."}) {
        auto* label = new QLabel(FromGameText(line), tutorialPanel_);
        label->setWordWrap(true);
        // Only the instruction, the line starting with P, gets the second argument set.
        label->setFont(SerifFont(12, line[0] == 'P'));
        layout->addWidget(label);
    }
    tutorialPanel_->setGeometry(kWidth - kMargin - 180, kMargin, 180, 110);
    tutorialPanel_->hide();
    Arrange();
}

void TFMessage7::Prepare(const DialogRequest& request) {
    // Any request with fewer than three buttons is laid out with two options.
    optionCount_ = request.buttons.size() >= 3 ? 3 : 2;
    MessageScreen::Prepare(request);
    Arrange();
}

// Runs from the constructor and again from each Prepare, since one dialog object serves both
// sizes.
void TFMessage7::Arrange() {
    const bool three = optionCount_ == 3;
    setFixedSize(kWidth, three ? kThreeOptionHeight : kTwoOptionHeight);
    // Options are 48 pixels apart, so their tops lie at 250, 298 and 346. The third is placed even
    // when it is hidden below.
    for (int i = 0; i < 3; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(kMargin + 40, kOptionsTop + i * (kOptionHeight + kOptionGap),
                                                           kWidth - 2 * kMargin - 80, kOptionHeight);
    buttons_[2]->setVisible(three);
    // The hand is as tall as an option, so the same top lines it up with the first one.
    hand_->move(kMargin - 4, kOptionsTop);
}

void TFMessage7::OnOpening() {
    MessageScreen::OnOpening();
    hand_->setPixmap(context_.pictures.Get("tutorialclick_right.jpg", hand_->size())
                         .scaled(hand_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The flag alone is not enough here: it may be set while no tutorial runs.
    hand_->setVisible(context_.game.messages.choiceHandVisible && context_.game.tutorial.running);
    ShowCityChoiceTutorial();
    // The hand's clock runs whenever the dialog opens; it stops itself while the tutorial is off.
    context_.game.port.StartTimer(TimerId::ChoiceTutorial, kTutorialTimerMs);
}

void TFMessage7::RefreshDisplay(int display) {
    // The hand follows its flag only on its own refresh; the panel is checked again on each one.
    if (display == static_cast<int>(Display::ChoiceTutorial))
        hand_->setVisible(context_.game.messages.choiceHandVisible);
    ShowCityChoiceTutorial();
}

// The tutorial's conquest step shows its panel, headed with the step, on this dialog.
void TFMessage7::ShowCityChoiceTutorial() {
    const TutorialState& tutorial = context_.game.tutorial;
    const bool shown = tutorial.running && tutorial.view.screen == TutorialScreen::CityChoice;
    if (shown) {
        if (auto* heading = tutorialPanel_->findChild<QLabel*>()) heading->setText(CaptionText(tutorial.view.heading));
        // Without a pointer name the hand keeps the picture it had.
        if (!tutorial.view.pointer.empty())
            hand_->setPixmap(context_.pictures.Get(tutorial.view.pointer, hand_->size())
                                 .scaled(hand_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The panel lies over the upper right part of the text, so it has to be on top.
        tutorialPanel_->raise();
    }
    tutorialPanel_->setVisible(shown);
}

// Lasts only until the next opening or refresh, which sets the panel from the tutorial's state
// again.
void TFMessage7::SetTutorialPanelVisible(bool visible) { tutorialPanel_->setVisible(visible); }

void TFMessage7::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that its drawing does not cover the two lines.
    MessageScreen::paintEvent(event);
    // Bottom ornaments follow the window's height (at 353/357 or 401/405).
    QPainter p(this);
    const int base = height() - 12;
    p.setPen(QPen(kGold.darker(140), 1));
    p.drawLine(kMargin, base, width() - kMargin, base);
    p.drawLine(kMargin, base + 4, width() - kMargin, base + 4);
}

}  // namespace varnholt::ui
