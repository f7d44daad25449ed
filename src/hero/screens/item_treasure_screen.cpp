/*
 * Shows one item in an ItemDetailPanel, with buttons that depend on how the player came to see it.
 * OnOpening reads the view and the item from the game's item screen state, so both must be set
 * before the screen opens. A find offers Sell, Keep and Help, which call game functions; the other
 * views offer only Back, which closes the screen. CanClose reads the same state to hold an
 * unsettled find open.
 */
#include "hero/screens/item_treasure_screen.h"

#include <QLabel>

#include "context/game.h"
#include "context/sound.h"
#include "hero/item_found.h"
#include "hero/items.h"
#include "hero/screens/item_detail_panel.h"
#include "kit/look.h"
#include "kit/tutorial_slot.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 400;
constexpr int kMargin = kFrameWidth + 24;
constexpr int kButtonHeight = 34;

}  // namespace

ItemTreasureScreen::ItemTreasureScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::ItemTreasure, QSize(kWidth, kHeight), parent) {
    caption_ = AddTitle(QString(), 24);
    caption_->setObjectName(QStringLiteral("Caption"));
    detail_ = new ItemDetailPanel(context.pictures, QSize(kWidth - 2 * kMargin, 250), 200, this);
    detail_->move(kMargin, caption_->geometry().bottom() + 10);

    const int y = kHeight - kMargin - kButtonHeight + 8;
    auto make = [this, y](const char* caption, const char* name, int x, int width) {
        auto* b = new FlatButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, width, kButtonHeight);
        return b;
    };
    sell_ = make("", "SellButton", kMargin, 190);
    keep_ = make("Keep for yourself", "KeepButton", kMargin + 204, 190);
    // "Help?" stands apart in the top corner, so that the tutorial's pointer can stand beside "Keep for
    // yourself" without hiding another button.
    help_ = make("Help?", "HelpButton", kWidth - kMargin - 80, 80);
    // make puts each button in the bottom row, so only the height changes here and x stays as
    // given.
    help_->move(help_->x(), kFrameWidth + 8);
    // Back lies across the places of Sell and Keep in the bottom row. That works because OnOpening
    // shows either Back or those two, never both.
    back_ = make("Back", "BackButton", (kWidth - 150) / 2, 150);
    Game& game = context.game;
    connect(sell_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        SellFoundItem(game);
    });
    connect(keep_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        KeepFoundItem(game);
    });
    connect(help_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        FoundItemHelp(game);
    });
    connect(back_, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::ItemFound, QPoint(kFrameWidth + 6, kFrameWidth + 6));
}

QString ItemTreasureScreen::captionText() const { return caption_->text(); }

void ItemTreasureScreen::OnOpening() {
    tutorial_->Refresh();
    const Game& game = context_.game;
    const ItemScreenState& state = game.itemScreens;
    caption_->setText(QString::fromLatin1(ItemViewCaption(state.view)));
    detail_->ShowItem(game, state.item);
    const bool found = state.view == ItemView::Found;
    sell_->setVisible(found);
    keep_->setVisible(found);
    help_->setVisible(found);
    back_->setVisible(!found);
    // The sell caption is made only for a find, as the button is hidden in the other views.
    if (found) sell_->SetCaption(SellCaption(game));
}

bool ItemTreasureScreen::CanClose() {
    const ItemScreenState& state = context_.game.itemScreens;
    // An unsettled find returns false and a settled one true; outside the Found view the flag is
    // not looked at. This class only reads foundSettled, so it must be set elsewhere before a find
    // can close.
    return state.view != ItemView::Found || state.foundSettled;
}

void ItemTreasureScreen::RefreshDisplay(int display) {
    // Other display numbers are ignored: the item itself is read only in OnOpening.
    if (display == static_cast<int>(Display::TutorialItemFound)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
