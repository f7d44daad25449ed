#include "hero/item_found.h"

#include <algorithm>
#include <cstdint>

#include "context/dialogs.h"
#include "context/tutorial_hooks.h"
#include "display/dungeon_display.h"
#include "display/map_display.h"
#include "hero/fight_pause.h"
#include "hero/hero_health.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kUseNowSlot = 0;

int32_t ItemKind(const World& world, int item) { return world.items.get(item, item::kKind); }

bool FoundWeaponTakesPlace(const Game& game, int slot) {
    const ItemScreenState& state = game.itemScreens;
    return ItemKind(game.world, SlotItem(game.world, slot)) == state.replaceKind;
}

// Gold of a sale or a refund: into the dungeon gold during a run; outside a run straight into the lord's
// treasury, since the next dungeon entry would overwrite the dungeon gold and the sale would be lost.
void AddSaleGold(Game& game, int32_t amount) {
    World& world = game.world;
    if (world.dungeonActive == 1) {
        AddDungeonGold(game, world.heroLord, amount);
        return;
    }
    int32_t& gold = world.lords[world.heroLord][lord::kGold];
    gold = BoundFileNumber(static_cast<int64_t>(gold) + amount);
    UpdateStatusPanel(game);
}

int FirstFreeSlot(const World& world) {
    for (int slot = 1; slot <= backpack::kSlots; ++slot)
        if (!SlotOccupied(world, slot)) return slot;
    return 0;
}

// Opens the replace dialog; the slot the player chose (its old item sold for a third of its price),
// or 0 when the player went back or drank the found potion.
int AskReplaceSlot(Game& game, int item, int32_t restrictToKind) {
    ItemScreenState& state = game.itemScreens;
    state.foundItem = item;
    state.replaceKind = restrictToKind;
    state.chosenSlot = 0;
    state.usedNow = false;
    state.selectedSlot = 0;
    for (int slot = 1; slot <= backpack::kSlots && state.selectedSlot == 0; ++slot)
        if (SlotOccupied(game.world, slot)) state.selectedSlot = slot;
    game.port.ShowModal(Screen::ItemReplace);
    // The item screen's own state may have been reused by a nested screen ("Use now" shows the potion).
    state.item = item;
    state.view = ItemView::Found;
    const int slot = state.chosenSlot;
    if (slot < 1 || slot > backpack::kSlots || !SlotOccupied(game.world, slot)) return 0;
    AddSaleGold(game, game.world.items.get(SlotItem(game.world, slot), item::kPrice) / 3);
    return slot;
}

}  // namespace

void ItemFound(Game& game, int lord, int item) {
    World& world = game.world;
    if (!world.items.valid(item) || !World::IsLord(world.heroLord)) return;
    (void)lord;  // the found item always goes to the hero lord's hero, whom the caller has set
    world.items.set(item, item::kPrice, ItemSellPrice(world, item));
    game.itemScreens.item = item;
    game.itemScreens.view = ItemView::Found;
    game.itemScreens.foundSettled = false;
    FightPause pause(game);
    game.port.ShowModal(Screen::ItemTreasure);
}

std::string SellCaption(const Game& game) {
    std::string caption = "Sell item (";
    caption += std::to_string(game.world.items.get(game.itemScreens.item, item::kPrice));
    caption += ")";
    return caption;
}

void SellFoundItem(Game& game) {
    if (TutorialRefuses(game, TutorialAction::SellFoundItem)) return;
    World& world = game.world;
    AddSaleGold(game, world.items.get(game.itemScreens.item, item::kPrice));
    UpdateHeroPanel(game);
    game.itemScreens.foundSettled = true;
    game.port.CloseScreen(Screen::ItemTreasure);
}

void KeepFoundItem(Game& game) {
    World& world = game.world;
    const int item = game.itemScreens.item;
    const int32_t kind = ItemKind(world, item);
    int target = 0;
    if ((kind == kItemPrimaryWeapon || kind == kItemSecondaryWeapon) && SlotWithKind(world, kind) != 0) {
        target = AskReplaceSlot(game, item, kind);
    } else if (FirstFreeSlot(world) == 0) {
        target = AskReplaceSlot(game, item, 0);
    } else {
        target = FirstFreeSlot(world);
    }
    if (game.itemScreens.usedNow) {
        game.itemScreens.foundSettled = true;
        game.port.CloseScreen(Screen::ItemTreasure);
        return;
    }
    if (target == 0) return;  // back from the replace dialog: the player may still sell
    PutInSlot(world, target, item);
    SortBackpack(game);
    RecomputeHeroHealth(game);
    UpdateHeroPanel(game);
    game.itemScreens.foundSettled = true;
    game.port.CloseScreen(Screen::ItemTreasure);
    NotifyTutorial(game, TutorialEvent::ItemKept);
}

void FoundItemHelp(Game& game) { ShowNotice(game, kKeepHelp); }

bool ReplaceSlotShown(const Game& game, int slot) {
    return slot >= 1 && slot <= backpack::kSlots && SlotOccupied(game.world, slot);
}

bool ReplaceSlotGreyed(const Game& game, int slot) {
    return game.itemScreens.replaceKind != 0 && !FoundWeaponTakesPlace(game, slot);
}

void SelectReplaceSlot(Game& game, int slot) {
    if (ReplaceSlotShown(game, slot)) game.itemScreens.selectedSlot = slot;
}

bool ReplaceEnabled(const Game& game) {
    const int slot = game.itemScreens.selectedSlot;
    if (!ReplaceSlotShown(game, slot)) return false;
    return game.itemScreens.replaceKind == 0 || FoundWeaponTakesPlace(game, slot);
}

bool UseNowShown(const Game& game) {
    const World& world = game.world;
    const int item = game.itemScreens.foundItem;
    // Only a potion the backpack can drink: any other item would reopen the item screen behind this one.
    return ItemKind(world, item) == kItemOther && world.items.get(item, item::kHealQuality) > 0 &&
           IsPotion(world, item);
}

void ConfirmReplace(Game& game) {
    if (!ReplaceEnabled(game)) return;
    game.itemScreens.chosenSlot = game.itemScreens.selectedSlot;
    game.port.CloseScreen(Screen::ItemReplace);
}

void ReplaceBack(Game& game) {
    game.itemScreens.chosenSlot = 0;
    game.port.CloseScreen(Screen::ItemReplace);
}

void UseFoundItemNow(Game& game) {
    if (!UseNowShown(game)) return;
    World& world = game.world;
    PutInSlot(world, kUseNowSlot, game.itemScreens.foundItem);
    UseBackpackSlot(game, kUseNowSlot);
    if (SlotOccupied(world, kUseNowSlot)) {
        // Not drunk: the temporary slot is no place to keep it, the found screen stays open.
        EmptySlot(world, kUseNowSlot);
        return;
    }
    game.itemScreens.usedNow = true;
    game.itemScreens.chosenSlot = 0;
    game.port.CloseScreen(Screen::ItemReplace);
}

}  // namespace varnholt
