/*
 * Shows one gold find from the item screen state: title, picture, amount and text. The constructor
 * places the labels once, and OnOpening copies the state into them, so the gold fields must be set
 * before the screen opens. Continue only plays the click and closes; no gold is paid out here.
 */
#include "hero/screens/gold_treasure_screen.h"

#include <QLabel>

#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 360;
constexpr int kMargin = kFrameWidth + 20;
constexpr int kPictureSide = 180;

}  // namespace

GoldTreasureScreen::GoldTreasureScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::GoldTreasure, QSize(kWidth, kHeight), parent) {
    title_ = AddTitle(QString(), 24);
    title_->setObjectName(QStringLiteral("Title"));
    const int top = title_->geometry().bottom() + 10;
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(LookStyle("border: 2px solid @gold; background: rgb(20,18,16);"));
    picture_->setGeometry(kMargin, top, kPictureSide, kPictureSide);
    const int left = kMargin + kPictureSide + 18;
    amount_ = new QLabel(this);
    amount_->setObjectName(QStringLiteral("Amount"));
    StyleCaption(amount_, 30, kGold);
    amount_->setGeometry(left, top, kWidth - kMargin - left, 40);
    text_ = new QLabel(this);
    StyleCaption(text_, 15);
    text_->setFont(SerifFont(15, false));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text starts 50 below the picture's top and is 180 - 50 = 130 high, so both end at the
    // same height.
    text_->setGeometry(left, top + 50, kWidth - kMargin - left, kPictureSide - 50);
    continue_ = new FlatButton(kContinue, this);
    continue_->setObjectName(QStringLiteral("ContinueButton"));
    continue_->setGeometry((kWidth - 150) / 2, kHeight - kMargin - 34 + 6, 150, 34);
    connect(continue_, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

QString GoldTreasureScreen::amountText() const { return amount_->text(); }

void GoldTreasureScreen::OnOpening() {
    const ItemScreenState& state = context_.game.itemScreens;
    title_->setText(CaptionText(state.goldTitle));
    // The 2 pixel border takes 4 from each dimension, so the pixmap is fitted into 176 x 176. A
    // picture that is not square keeps its shape and is centred by the label's alignment.
    picture_->setPixmap(context_.pictures.Get(state.goldPicture, picture_->size())
                            .scaled(picture_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    amount_->setText(QStringLiteral("%1gp").arg(state.goldAmount));
    text_->setText(FromGameText(state.goldText));
}

}  // namespace varnholt::ui
