/*
 * Shows one row per troop type and lets the current lord hire from it. The constructor creates the
 * fixed parts (name, description, places), while RefreshRows fills in what depends on the game:
 * the picture, the price and the buy icon. It runs on opening and after each click on a buy
 * button, so the rows follow the lord's state without the click handler working out what changed.
 */
#include "economy/screens/hire_troops_screen.h"

#include <QLabel>

#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_button.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kRowsTop = 62;
// Rows start at 62, 170, 278 and 386. With pictures 92 high this leaves 16 pixels between rows,
// and the last one ends at 478, above the Back button.
constexpr int kRowStep = 108;
constexpr QSize kPicture(120, 92);
constexpr QSize kBuyButton(92, 92);

}  // namespace

HireTroopsScreen::HireTroopsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::HireTroops, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kHireHeading), 24);
    for (int t = 1; t <= kTroopTypes; ++t) {
        // Troop types count from 1 and the widget arrays from 0, hence t - 1 below. The result is
        // dereferenced at once, so each t up to kTroopTypes must have an entry in the troop table.
        const TroopType& type = *TroopTypeOf(t);
        const std::size_t i = static_cast<std::size_t>(t - 1);
        const int top = kRowsTop + (t - 1) * kRowStep;
        auto* picture = new QLabel(this);
        picture->setGeometry(QRect(QPoint(kFrameWidth + 18, top), kPicture));
        picture->setStyleSheet(LookStyle("border: 2px solid @gold;"));
        pictures_[i] = picture;

        const int textLeft = kFrameWidth + 18 + kPicture.width() + 16;
        // The text ends 16 pixels before the buy button: with a frame of width f it runs to 514 -
        // f, and the button starts at 530 - f. Changing the 34 moves that gap.
        const int textWidth = kWidth - textLeft - kBuyButton.width() - kFrameWidth - 34;
        auto* name = new QLabel(QString::fromLatin1(type.name), this);
        StyleCaption(name, 18, kGold.lighter(120));
        name->setGeometry(textLeft, top, 110, 24);
        auto* price = new QLabel(this);
        price->setObjectName(QStringLiteral("Price%1").arg(t));
        StyleCaption(price, 14);
        price->setGeometry(textLeft + 112, top + 2, textWidth - 112, 22);
        prices_[i] = price;
        auto* description = new QLabel(FromGameText(type.description), this);
        StyleCaption(description, 13);
        description->setFont(SerifFont(13, false));
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setGeometry(textLeft, top + 28, textWidth, kPicture.height() - 28);

        auto* buy = new PictureButton("", this);
        buy->setObjectName(QStringLiteral("Buy%1").arg(t));
        buy->setToolTip(QStringLiteral("Hire one battalion"));
        buy->setGeometry(QRect(QPoint(kWidth - kFrameWidth - 18 - kBuyButton.width(), top), kBuyButton));
        // t is captured by value, as the loop variable no longer exists when the click comes. The
        // rows are refreshed whether or not HireTroop changed anything.
        connect(buy, &QPushButton::clicked, this, [this, t] {
            HireTroop(context_.game, t);
            RefreshRows();
        });
        buy_[i] = buy;
    }
    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((kWidth - 150) / 2, kHeight - kFrameWidth - 46, 150, 32);
    connect(back, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        NotifyTutorial(context_.game, TutorialEvent::HireLeft);
        close();
    });
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::HireTroops, QPoint(kFrameWidth + 150, 290));
}

void HireTroopsScreen::OnOpening() {
    RefreshRows();
    tutorial_->Refresh();
}

// Relies on the constructor having filled all three arrays. The lord is read afresh each time, so
// the same screen serves whoever is current when it opens.
void HireTroopsScreen::RefreshRows() {
    const Game& game = context_.game;
    const int l = game.world.currentLord;
    for (int t = 1; t <= kTroopTypes; ++t) {
        const std::size_t i = static_cast<std::size_t>(t - 1);
        const TroopType& type = *TroopTypeOf(t);
        // One flag picks both the troop picture and the buy icon, so the two cannot disagree. The
        // button is not disabled here: a click on a grey row still reaches HireTroop.
        const bool available = TroopAvailable(game.world, l, t);
        const std::string picture = available ? type.picture : type.greyPicture;
        pictures_[i]->setPixmap(context_.pictures.Get(picture, kPicture)
                                    .scaled(kPicture - QSize(4, 4), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        prices_[i]->setText(QString::fromStdString(TroopPriceLabel(game, l, t)));
        const std::string icon = available ? "icon_buytroops.jpg" : "icon_buytroopsg.jpg";
        // The name kept by the button tells which icon it shows, so the icon is replaced only when
        // availability changes. Set name and picture together, or this test would skip a needed
        // change.
        if (buy_[i]->pictureName() != icon) {
            buy_[i]->SetPictureName(icon);
            buy_[i]->SetPicture(context_.pictures.Get(icon, kBuyButton));
        }
    }
}

void HireTroopsScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialHireTroops)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
