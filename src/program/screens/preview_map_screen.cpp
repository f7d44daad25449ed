/*
 * Lays out a fixed 800 by 600 window of empty labels once, then fills them from the new game's
 * preview state when the screen opens. The constructor settles places, fonts and object names,
 * while OnOpening supplies the pictures and the texts that change with the scenario. The preview
 * state therefore has to be set before the screen opens; OnOpening only reads it.
 */
#include "program/screens/preview_map_screen.h"

#include "context/game.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "program/scenario_choice.h"
#include "world/scenario_table.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLeft = kFrameWidth + 24;
constexpr QSize kScenarioPicture(232, 232);
constexpr QSize kThemePicture(96, 96);

// Scales to the largest size that fits the box without distortion, enlarging small pictures too: a
// 464x232 picture in a 232x232 box becomes 232x116.
QPixmap Fitted(const QPixmap& picture, QSize size) {
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

MapPreviewScreen::MapPreviewScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::MapPreview, QSize(kWidth, kHeight), parent) {
    heading_ = AddTitle(QString(), 26);
    heading_->setObjectName(QStringLiteral("PreviewHeading"));

    const int top = kFrameWidth + 56;
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PreviewPicture"));
    picture_->setGeometry(kLeft, top, kScenarioPicture.width(), kScenarioPicture.height());
    picture_->setAlignment(Qt::AlignCenter);

    // The text column takes what the picture leaves, with a gap of 24 on either side: its width
    // works out as 496 minus twice kFrameWidth.
    const int textLeft = kLeft + kScenarioPicture.width() + 24;
    const int textWidth = kWidth - kFrameWidth - 24 - textLeft;
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("PreviewDescription"));
    StyleCaption(description_, 14);
    description_->setFont(SerifFont(14, false));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setGeometry(textLeft, top, textWidth, kScenarioPicture.height());

    // The dungeon monsters and the theme, side by side below the picture.
    const int themeTop = top + kScenarioPicture.height() + 24;
    // Two boxes and a gap of 24 share the width between the margins. Each is 364 - kFrameWidth
    // wide, so the second starts at x = 412 whatever the frame's width and ends exactly at the
    // right margin.
    const int boxWidth = (kWidth - 2 * kLeft - 24) / 2;
    for (std::size_t i = 0; i < themePictures_.size(); ++i) {
        const int x = kLeft + static_cast<int>(i) * (boxWidth + 24);
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("PreviewThemePicture%1").arg(i + 1));
        picture->setGeometry(x, themeTop, kThemePicture.width(), kThemePicture.height());
        picture->setAlignment(Qt::AlignCenter);
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("PreviewThemeText%1").arg(i + 1));
        StyleCaption(text, 15, kParchment);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(x + kThemePicture.width() + 12, themeTop, boxWidth - kThemePicture.width() - 12,
                          kThemePicture.height());
        // Index 0 is for the monsters and index 1 for the theme; OnOpening lists its boxes in the
        // same order.
        themePictures_[i] = picture;
        themeTexts_[i] = text;
    }

    auto* locked = new QLabel(QString::fromLatin1(kPreviewLockedText), this);
    locked->setObjectName(QStringLiteral("PreviewLockedText"));
    StyleCaption(locked, 15, kGold.lighter(120));
    locked->setWordWrap(true);
    locked->setAlignment(Qt::AlignCenter);
    locked->setGeometry(kLeft, themeTop + kThemePicture.height() + 18, kWidth - 2 * kLeft, 48);

    auto* back = new FlatButton("Back", this, 17);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((kWidth - 170) / 2, kHeight - kFrameWidth - 56, 170, 40);
    connect(back, &QPushButton::clicked, this, [this] { PreviewBack(context_.game); });
}

void MapPreviewScreen::OnOpening() {
    const PreviewState& preview = context_.game.newGame.preview;
    heading_->setText(CaptionText(preview.heading));
    picture_->setPixmap(Fitted(context_.pictures.Get(preview.picture, kScenarioPicture), picture_->size()));
    description_->setText(CaptionText(preview.description));
    // A number that is no scenario's takes the theme of kCustomThemeScenario instead of being
    // passed on to ThemeOf.
    const ThemeInfo& info = ThemeOf(IsScenarioNumber(preview.scenario) ? preview.scenario : kCustomThemeScenario);
    const std::array<std::pair<const char*, const char*>, 2> boxes{
        {{info.previewMonsterPicture, info.monsterText}, {info.previewThemePicture, info.previewThemeText}}};
    // The labels outlive one opening, so both boxes are written again each time; one left out
    // would still show the scenario previewed before.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        themePictures_[i]->setPixmap(Fitted(context_.pictures.Get(boxes[i].first, kThemePicture), kThemePicture));
        themeTexts_[i]->setText(CaptionText(boxes[i].second));
    }
}

}  // namespace varnholt::ui
