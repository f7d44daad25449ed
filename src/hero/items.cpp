#include "hero/items.h"

#include <algorithm>
#include <array>
#include <limits>

#include "context/dialogs.h"
#include "display/dungeon_display.h"
#include "hero/fight_pause.h"
#include "hero/hero_health.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr std::array<const char*, 5> kQualityNames = {"-", "Lesser", "Greater", "Master", "Legendary"};
constexpr std::array<int, 4> kQualityProperties = {item::kHitQuality, item::kDamageQuality, item::kHealthQuality,
                                                   item::kHealQuality};
constexpr std::array<const char*, 4> kQualityLabels = {"Hit %: ", "Damage: ", "Health+: ", "Heal: "};

// Prices, healing and gold computed from the item file's numbers keep a file number's bound, so that
// the gold or health they are added to can take the next reward too.
int32_t Saturate(int64_t value) { return BoundFileNumber(value); }

// Item level x the sum of the four qualities, the base of both prices; 64-bit against file values.
int64_t PriceBase(const World& world, int item) {
    int64_t sum = 0;
    for (int property : kQualityProperties) sum += world.items.get(item, property);
    return static_cast<int64_t>(world.items.get(item, item::kLevel)) * sum;
}

bool ValidSlot(int slot) { return slot >= 0 && slot <= backpack::kSlots; }

Record& SlotRecord(World& world, int slot) {
    return world.backpacks[static_cast<std::size_t>(world.heroLord)][backpack::kFirstSlotRecord + slot];
}

void SwapSlots(World& world, int a, int b) {
    if (a == b) return;
    Record& first = SlotRecord(world, a);
    Record& second = SlotRecord(world, b);
    std::swap(first[backpack::kOccupied], second[backpack::kOccupied]);
    std::swap(first[backpack::kItem], second[backpack::kItem]);
}

int32_t SlotKind(const World& world, int slot) {
    return SlotOccupied(world, slot) ? world.items.get(SlotItem(world, slot), item::kKind) : 0;
}

// A potion's healing by its heal quality; the Legendary one restores the base health.
int32_t PotionHealing(const World& world, int item) {
    const int32_t quality = world.items.get(item, item::kHealQuality);
    if (quality >= kQualityLegendary) return world.hero(world.heroLord)[hero::kBaseHealth];
    return quality * 20;
}

void DrinkPotion(Game& game, int slot) {
    World& world = game.world;
    Record& hero = world.hero(world.heroLord);
    hero[hero::kHealth] =
        Saturate(static_cast<int64_t>(hero[hero::kHealth]) + PotionHealing(world, SlotItem(world, slot)));
    EmptySlot(world, slot);
    RecomputeHeroHealth(game);
    UpdateHeroPanel(game);
}

}  // namespace

const char* QualityName(int32_t quality) {
    return quality >= 0 && quality < static_cast<int32_t>(kQualityNames.size())
               ? kQualityNames[static_cast<std::size_t>(quality)]
               : "-";
}

const char* ItemKindText(int32_t kind) {
    switch (kind) {
    case kItemPrimaryWeapon: return "Primary weapon";
    case kItemSecondaryWeapon: return "Secondary weapon";
    default: return "Item";
    }
}

const char* RarityText(int32_t rarity) {
    switch (rarity) {
    case 1: return "Epic";
    case 2: return "Rare";
    default: return "Common";
    }
}

int32_t QualityStrength(int32_t itemLevel, int32_t heroLevel, int32_t quality) {
    return Saturate(std::max<int64_t>(0, static_cast<int64_t>(itemLevel) - heroLevel + quality));
}

int32_t ItemSellPrice(const World& world, int item) { return Saturate(40 * PriceBase(world, item)); }

int32_t ItemHonorPrice(const World& world, int item) { return Saturate(2 * PriceBase(world, item)); }

std::string ItemSummaryLine(const World& world, int item) {
    std::string line = RarityText(world.items.get(item, item::kRarity));
    line += " - Level ";
    line += std::to_string(world.items.get(item, item::kLevel));
    line += " - ";
    line += ItemKindText(world.items.get(item, item::kKind));
    return line;
}

std::string ItemQualityLine(const World& world, int item, int line) {
    if (line < 0 || line >= static_cast<int>(kQualityProperties.size())) return {};
    const auto index = static_cast<std::size_t>(line);
    std::string text = kQualityLabels[index];
    text += QualityName(world.items.get(item, kQualityProperties[index]));
    return text;
}

const char* ItemViewCaption(ItemView view) {
    switch (view) {
    case ItemView::Found: return "Treasure found!";
    case ItemView::Inventory: return "Inventory:";
    case ItemView::Seen: break;
    }
    return "You see:";
}

bool SlotOccupied(const World& world, int slot) {
    if (!ValidSlot(slot) || !World::IsLord(world.heroLord)) return false;
    return world.backpacks[static_cast<std::size_t>(world.heroLord)][backpack::kFirstSlotRecord + slot]
                          [backpack::kOccupied] > 0;
}

int32_t SlotItem(const World& world, int slot) {
    if (!SlotOccupied(world, slot)) return 0;
    return world
        .backpacks[static_cast<std::size_t>(world.heroLord)][backpack::kFirstSlotRecord + slot][backpack::kItem];
}

void PutInSlot(World& world, int slot, int32_t item) {
    if (!ValidSlot(slot) || !World::IsLord(world.heroLord)) return;
    Record& record = SlotRecord(world, slot);
    record[backpack::kOccupied] = 1;
    record[backpack::kItem] = item;
}

void EmptySlot(World& world, int slot) {
    if (!ValidSlot(slot) || !World::IsLord(world.heroLord)) return;
    Record& record = SlotRecord(world, slot);
    record[backpack::kOccupied] = 0;
    record[backpack::kItem] = 0;
}

int SlotWithKind(const World& world, int32_t kind) {
    for (int slot = 1; slot <= backpack::kSlots; ++slot)
        if (SlotKind(world, slot) == kind) return slot;
    return 0;
}

bool IsPotion(const World& world, int item) {
    return world.items.get(item, item::kKind) >= kItemOther && world.items.get(item, item::kHitQuality) == 0 &&
           world.items.get(item, item::kHealQuality) >= 1;
}

void AddDungeonGold(Game& game, int lord, int amount) {
    if (!World::IsLord(lord)) return;
    int32_t& gold = game.world.hero(lord)[hero::kDungeonGold];
    gold = Saturate(static_cast<int64_t>(gold) + amount);
}

// The primary weapon goes to slot 1; the secondary to slot 2 behind it, or to slot 1 without one.
void SortBackpack(Game& game) {
    World& world = game.world;
    if (!World::IsLord(world.heroLord)) return;
    for (int slot = 1; slot <= backpack::kSlots; ++slot)
        if (slot != 1 && SlotKind(world, slot) == kItemPrimaryWeapon) SwapSlots(world, slot, 1);
    const int secondaryPlace = SlotKind(world, 1) == kItemPrimaryWeapon ? 2 : 1;
    for (int slot = 1; slot <= backpack::kSlots; ++slot)
        if (slot != secondaryPlace && SlotKind(world, slot) == kItemSecondaryWeapon)
            SwapSlots(world, slot, secondaryPlace);
}

void ShowItem(Game& game, int item) {
    if (!game.world.items.valid(item)) return;
    game.itemScreens.item = item;
    game.itemScreens.view = ItemView::Seen;
    FightPause pause(game);
    game.port.ShowModal(Screen::ItemTreasure);
}

void UseBackpackSlot(Game& game, int slot) {
    World& world = game.world;
    if (!ValidSlot(slot) || !World::IsLord(world.heroLord)) return;
    FightPause pause(game);
    if (!SlotOccupied(world, slot)) {
        ShowNotice(game, kEmptySlotText);
        return;
    }
    const int32_t item = SlotItem(world, slot);
    if (IsPotion(world, item)) {
        const std::string picture = std::string(world.itemTexts.get(item, item::kPictureText)) += ".jpg";
        const int answer = AskTwoChoice(game, world.itemTexts.get(item, item::kNameText), kPotionText, picture,
                                        "Use this item", "Back");
        if (answer == 1) DrinkPotion(game, slot);
        return;
    }
    game.itemScreens.item = item;
    game.itemScreens.view = ItemView::Inventory;
    game.port.ShowModal(Screen::ItemTreasure);
}

}  // namespace varnholt
