/*
 * Sets a found item beside the five backpack slots and lets the player pick the one to replace.
 * The selection lives in the game's item screen state, not in this class: a slot click hands the
 * number to SelectReplaceSlot, and ShowSelection reads the state back to update the details, the
 * marker and the Replace button. OnOpening refreshes everything, so foundItem must be set before
 * the screen opens. Replace, Back and Use now call game functions, and this class does not close
 * itself.
 */
#include "hero/screens/item_replace_screen.h"

#include <QFrame>
#include <QLabel>
#include <string>

#include "context/game.h"
#include "context/sound.h"
#include "hero/item_found.h"
#include "hero/items.h"
#include "hero/screens/item_detail_panel.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "world/properties.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 780;
constexpr int kHeight = 500;
constexpr int kMargin = kFrameWidth + 20;
constexpr int kColumnWidth = (kWidth - 2 * kMargin - 30) / 2;
constexpr int kSlotSide = 64;
constexpr int kSlotGap = 9;
constexpr int kButtonHeight = 34;

QLabel* Heading(QWidget* parent, const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    StyleCaption(label, 18, kGold);
    label->setGeometry(x, y, kColumnWidth, 26);
    return label;
}

}  // namespace

ItemReplaceScreen::ItemReplaceScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::ItemReplace, QSize(kWidth, kHeight), parent) {
    const int top = kMargin + 10;
    // The margin cancels out: kColumnWidth is 375 - kMargin, so the right column starts at 405 for
    // any margin. The fifth slot starts at 405 + 4 * 73 = 697 and ends at 761, inside the width of
    // 780.
    const int right = kMargin + kColumnWidth + 30;

    Heading(this, "Item found:", kMargin, top);
    found_ = new ItemDetailPanel(context.pictures, QSize(kColumnWidth, 250), 130, this, ItemLines::Summary);
    found_->move(kMargin, top + 34);

    Heading(this, "Your equipment:", right, top);
    marker_ = new QFrame(this);
    marker_->setStyleSheet(LookStyle("border: 3px solid @gold;"));
    for (int slot = 1; slot <= 5; ++slot) {
        auto* button = new PictureButton("", this);
        button->setObjectName(QStringLiteral("Slot%1").arg(slot));
        button->setGeometry(right + (slot - 1) * (kSlotSide + kSlotGap), top + 34, kSlotSide, kSlotSide);
        connect(button, &QPushButton::clicked, this, [this, slot] {
            PlayClick(context_.game);
            SelectReplaceSlot(context_.game, slot);
            // The shown slot comes from the game state, not from the clicked number, so it has to
            // be read after SelectReplaceSlot.
            ShowSelection();
        });
        slots_[static_cast<std::size_t>(slot - 1)] = button;
    }
    selected_ = new ItemDetailPanel(context.pictures, QSize(kColumnWidth, 250), 110, this, ItemLines::Summary);
    selected_->move(right, top + 34 + kSlotSide + 14);

    const int y = kHeight - kMargin - kButtonHeight + 6;
    auto make = [this, y](const char* caption, const char* name, int x) {
        auto* b = new FlatButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, 160, kButtonHeight);
        return b;
    };
    useNow_ = make("Use now", "UseNowButton", kMargin);
    // Replace covers 220 to 380 and Back 400 to 560, which leaves a gap of 20 around the middle at
    // 390.
    replace_ = make("Replace", "ReplaceButton", kWidth / 2 - 170);
    back_ = make("Back", "BackButton", kWidth / 2 + 10);
    Game& game = context.game;
    connect(replace_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        ConfirmReplace(game);
    });
    connect(back_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        ReplaceBack(game);
    });
    connect(useNow_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        UseFoundItemNow(game);
    });
}

void ItemReplaceScreen::OnOpening() {
    Game& game = context_.game;
    found_->ShowItem(game, game.itemScreens.foundItem);
    useNow_->setVisible(UseNowShown(game));
    for (int slot = 1; slot <= 5; ++slot) {
        PictureButton* button = slotButton(slot);
        const bool shown = ReplaceSlotShown(game, slot);
        button->setVisible(shown);
        if (!shown) continue;
        std::string picture = game.world.itemTexts.get(SlotItem(game.world, slot), item::kPictureText);
        // Greying only swaps in the picture with the "_g" ending; the button is not disabled here
        // and its clicks still reach SelectReplaceSlot.
        picture += ReplaceSlotGreyed(game, slot) ? "_g.jpg" : ".jpg";
        button->SetPicture(context_.pictures.Get(picture, button->size()));
        button->SetPictureName(picture);
    }
    ShowSelection();
}

void ItemReplaceScreen::ShowSelection() {
    const Game& game = context_.game;
    const int slot = game.itemScreens.selectedSlot;
    // A slot below 1 means that nothing is selected. It must not reach slotButton, which would
    // turn 0 into an index far outside the array.
    selected_->setVisible(slot >= 1);
    marker_->setVisible(slot >= 1);
    if (slot >= 1) {
        selected_->ShowItem(game, SlotItem(game.world, slot));
        // The frame grows 4 pixels past the 64 pixel slot on each side, to 72. Slots are 9 apart,
        // so it stays 5 clear of the neighbours.
        marker_->setGeometry(slotButton(slot)->geometry().adjusted(-4, -4, 4, 4));
        // The marker goes beneath its siblings; on top it would take the clicks meant for the slot
        // button.
        marker_->lower();
    }
    replace_->setEnabled(ReplaceEnabled(game));
}

}  // namespace varnholt::ui
