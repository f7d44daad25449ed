/*
 * Lays out one button per difficulty level and passes a click on to ChooseDifficulty with the
 * level's number. The constructor sets captions and places; OnOpening then sets which buttons are
 * enabled and which pictures they carry, from the state of the game at that moment. Closing is
 * decided by LeaveDifficultyChoice, and the tutorial slot is refreshed on opening and on its own
 * display number.
 */
#include "program/screens/difficulty_screen.h"

#include <QLabel>

#include "context/game.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"
#include "program/new_game.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 580;
constexpr QSize kLevelButton(260, 50);
constexpr int kLevelsTop = 148;
constexpr int kLevelStep = 58;

}  // namespace

DifficultyScreen::DifficultyScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Difficulty, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kDifficultyTitle), 26);
    auto* text = new QLabel(QString::fromLatin1(kDifficultyText), this);
    text->setObjectName(QStringLiteral("DifficultyText"));
    StyleCaption(text, 14);
    text->setFont(SerifFont(14, false));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(kFrameWidth + 30, kFrameWidth + 52, kWidth - 2 * (kFrameWidth + 30), 66);

    for (int level = 1; level <= kDifficultyLevels; ++level) {
        auto* button = new PictureButton(DifficultyAt(level).caption, this, 17);
        button->setObjectName(QStringLiteral("Level%1").arg(level));
        // The step of 58 leaves 8 pixels between buttons of height 50. Level 1 starts at 148 and
        // level 7 at 148 + 6 * 58 = 496, ending at 546 of the 580 available.
        button->setGeometry((kWidth - kLevelButton.width()) / 2, kLevelsTop + (level - 1) * kLevelStep,
                            kLevelButton.width(), kLevelButton.height());
        connect(button, &QPushButton::clicked, this, [this, level] { ChooseDifficulty(context_.game, level); });
        // Levels count from 1 and the array from 0; levelButton makes the same shift when reading.
        levels_[static_cast<std::size_t>(level - 1)] = button;
    }
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::Difficulty, QPoint(kFrameWidth + 6, kFrameWidth + 6));
}

void DifficultyScreen::OnOpening() {
    tutorial_->Refresh();
    const Game& game = context_.game;
    for (int level = 1; level <= kDifficultyLevels; ++level) {
        PictureButton* button = levelButton(level);
        button->setEnabled(DifficultyButtonEnabled(game, level));
        const std::string name = DifficultyButtonPicture(game, level);
        // A button that already carries the right picture is left alone, so reopening the screen
        // fetches just the pictures that changed.
        if (button->pictureName() == name) continue;
        button->SetPictureName(name);
        button->SetPicture(context_.pictures.Get(name, button->size()));
    }
}

bool DifficultyScreen::CanClose() { return LeaveDifficultyChoice(context_.game); }

void DifficultyScreen::RefreshDisplay(int display) {
    // Only the tutorial follows display refreshes; the level buttons are brought up to date in
    // OnOpening.
    if (display == static_cast<int>(Display::TutorialDifficulty)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
