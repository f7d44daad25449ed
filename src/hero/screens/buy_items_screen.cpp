/*
 * Lays out guild offers side by side, each with a picture, a name and a buy button, and fills them
 * from the game state. The constructor only creates the widgets in fixed places; OnOpening gives
 * them pictures, texts and captions, and hides those of an offer that has no item. Clicks pass the
 * offer number on to the guild functions, and a purchase runs OnOpening again so that the screen
 * follows the changed state.
 */
#include "hero/screens/buy_items_screen.h"

#include <QLabel>
#include <string>

#include "context/game.h"
#include "context/sound.h"
#include "hero/adventurer_guild.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "world/properties.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 440;
constexpr int kMargin = kFrameWidth + 24;
constexpr int kPictureSide = 150;
constexpr int kColumn = (kWidth - 2 * kMargin) / 3;

}  // namespace

BuyItemsScreen::BuyItemsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::BuyItems, QSize(kWidth, kHeight), parent) {
    QLabel* title = AddTitle(QStringLiteral("Adventurer guild"), 26);
    auto* subtitle = new QLabel(QStringLiteral("Available items for sale"), this);
    StyleCaption(subtitle, 17, kGold);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setGeometry(kMargin, title->geometry().bottom() + 4, kWidth - 2 * kMargin, 24);
    const int top = subtitle->geometry().bottom() + 14;
    // Offers count from 1 and the member arrays from 0: offer 3 uses index 2. Those arrays hold
    // three entries and kColumn is a third of the inner width, so kGuildOffers must not exceed 3
    // unless both change.
    for (int offer = 1; offer <= kGuildOffers; ++offer) {
        const auto i = static_cast<std::size_t>(offer - 1);
        const int left = kMargin + (offer - 1) * kColumn;
        auto* picture = new PictureButton("", this);
        picture->setObjectName(QStringLiteral("Picture%1").arg(offer));
        picture->setGeometry(left + (kColumn - kPictureSide) / 2, top, kPictureSide, kPictureSide);
        connect(picture, &QPushButton::clicked, this, [this, offer] {
            PlayClick(context_.game);
            ShowGuildItem(context_.game, offer);
        });
        auto* name = new QLabel(this);
        StyleCaption(name, 14);
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        // The name ends 46 pixels below the picture (6 + 40), which leaves 4 before the buy button
        // at 50; a taller name would run into it.
        name->setGeometry(left + 4, top + kPictureSide + 6, kColumn - 8, 40);
        auto* buy = new FlatButton("", this, 14);
        buy->setObjectName(QStringLiteral("Buy%1").arg(offer));
        buy->setGeometry(left + 12, top + kPictureSide + 50, kColumn - 24, 32);
        // The offer is captured by value, since the loop variable is gone by the time of a click.
        connect(buy, &QPushButton::clicked, this, [this, offer] {
            PlayClick(context_.game);
            BuyGuildItem(context_.game, offer);
            OnOpening();  // the honor left
        });
        pictures_[i] = picture;
        names_[i] = name;
        buy_[i] = buy;
    }
    honor_ = new QLabel(this);
    honor_->setObjectName(QStringLiteral("Honor"));
    StyleCaption(honor_, 15);
    honor_->setGeometry(kMargin, kHeight - kMargin - 30, 220, 30);
    back_ = new FlatButton("Back", this);
    back_->setObjectName(QStringLiteral("BackButton"));
    back_->setGeometry(kWidth - kMargin - 150, kHeight - kMargin - 34 + 6, 150, 34);
    connect(back_, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

void BuyItemsScreen::OnOpening() {
    const Game& game = context_.game;
    for (int offer = 1; offer <= kGuildOffers; ++offer) {
        const auto i = static_cast<std::size_t>(offer - 1);
        const int offered = GuildItem(game, offer);
        pictures_[i]->setVisible(offered != 0);
        names_[i]->setVisible(offered != 0);
        buy_[i]->setVisible(offered != 0);
        // Item 0 means an empty offer. Skipping it here keeps 0 out of the text lookups; the
        // hidden widgets keep their old content.
        if (offered == 0) continue;
        // The += yields a reference to the temporary string, which is copied before the statement
        // ends and destroys it.
        const std::string picture = std::string(game.world.itemTexts.get(offered, item::kPictureText)) += ".jpg";
        pictures_[i]->SetPicture(context_.pictures.Get(picture, pictures_[i]->size()));
        pictures_[i]->SetPictureName(picture);
        names_[i]->setText(FromGameText(game.world.itemTexts.get(offered, item::kNameText)));
        buy_[i]->SetCaption(GuildBuyCaption(game, offer));
    }
    const int current = game.world.currentLord;
    // With no valid current lord the line shows 0 instead of indexing the lords with a bad number.
    honor_->setText(
        QStringLiteral("Your honor: %1").arg(World::IsLord(current) ? game.world.lords[current][lord::kHonor] : 0));
}

}  // namespace varnholt::ui
