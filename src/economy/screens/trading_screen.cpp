/*
 * Shows a row for each traded resource and passes clicks to the trading rules for the current
 * lord. The constructor builds the rows; RefreshRows fills in the counts, prices and buy captions
 * on opening and after each purchase or sale. The rules themselves, such as whether the gold
 * suffices, are in BuyResource and SellResource, so the handlers call them without checking first.
 */
#include "economy/screens/trading_screen.h"

#include <QLabel>

#include "context/game.h"
#include "context/sound.h"
#include "economy/buildings.h"
#include "economy/trading.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 390;
constexpr int kRowsTop = 76;
// The four rows start at 76, 138, 200 and 262; the last icon ends at 306.
constexpr int kRowStep = 62;
constexpr int kIcon = 44;

}  // namespace

TradingScreen::TradingScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Trading, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kTradingHeading), 24);
    for (int r = 1; r <= kTradedResources; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const int top = kRowsTop + (r - 1) * kRowStep;
        auto* icon = new QLabel(this);
        icon->setGeometry(kFrameWidth + 22, top, kIcon, kIcon);
        icon->setPixmap(context_.pictures.Get(ResourceIcon(r), QSize(kIcon, kIcon))
                            .scaled(kIcon, kIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto* held = new QLabel(this);
        held->setObjectName(QStringLiteral("Held%1").arg(r));
        StyleCaption(held, 18);
        held->setGeometry(kFrameWidth + 74, top + 8, 60, 28);
        held_[i] = held;
        auto* price = new QLabel(this);
        price->setObjectName(QStringLiteral("TradePrice%1").arg(r));
        StyleCaption(price, 18, kGold.lighter(120));
        price->setGeometry(kFrameWidth + 138, top + 8, 80, 28);
        prices_[i] = price;
        auto* buy = new FlatButton("", this, 14);
        buy->setObjectName(QStringLiteral("Buy%1").arg(r));
        buy->setGeometry(kFrameWidth + 226, top + 6, 200, 32);
        // r is captured by value because the loop variable is gone when the click comes. The
        // refresh must follow the purchase, or the row would show the old count and stock.
        connect(buy, &QPushButton::clicked, this, [this, r] {
            PlayClick(context_.game);
            BuyResource(context_.game, r);
            RefreshRows();
        });
        buy_[i] = buy;
        // The sell caption depends only on the resource, so it is set once and the button needs no
        // member. The buy caption contains the stock and is set in RefreshRows.
        auto* sell = new FlatButton(SellCaption(r), this, 14);
        sell->setObjectName(QStringLiteral("Sell%1").arg(r));
        sell->setGeometry(kFrameWidth + 436, top + 6, 130, 32);
        connect(sell, &QPushButton::clicked, this, [this, r] {
            PlayClick(context_.game);
            SellResource(context_.game, r);
            RefreshRows();
        });
    }
    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((kWidth - 150) / 2, kHeight - kFrameWidth - 46, 150, 32);
    connect(back, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

void TradingScreen::OnOpening() { RefreshRows(); }

void TradingScreen::RefreshRows() {
    const Game& game = context_.game;
    const int l = game.world.currentLord;
    for (int r = 1; r <= kTradedResources; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // Resource r is read from lord property 3 + r: wood from 4, gems from 7. The trading rules
        // change lord::ResourceProperty(r), so the two must name the same property for the row to
        // follow a trade.
        held_[i]->setText(QString::number(game.world.lords.get(l, 3 + r)));
        prices_[i]->setText(QString::fromStdString(PriceLabel(game, r)));
        buy_[i]->SetCaption(BuyCaption(game, r));
    }
}

}  // namespace varnholt::ui
