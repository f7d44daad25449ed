#pragma once
// Items, the backpack and treasure: what an item's numbers mean, the found-item dialog, the backpack
// order, potions, the gold treasures and the adventurer guild.

#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kItemPrimaryWeapon = 1;
inline constexpr int kItemSecondaryWeapon = 2;
inline constexpr int kItemOther = 3;
inline constexpr int kQualityLegendary = 4;

inline constexpr const char* kEmptySlotText =
    "This is an empty inventory slot. If you find new items, they will appear here.";
inline constexpr const char* kPotionText =
    "If you use this potion (by left clicking on it) the item is removed from your backpack and your health "
    "will be restored to some degree.";

// The hero lord's hero receives an item: the found screen with keep, sell, replace or use now.
void ItemFound(Game& game, int lord, int item);
// The gold of a gold class goes into the hero's dungeon gold, with its treasure screen.
void GoldFound(Game& game, int lord, int goldClass);
// The dungeon gold of the lord's hero grows by amount.
void AddDungeonGold(Game& game, int lord, int amount);
// The item's detail screen, "You see:".
void ShowItem(Game& game, int item);
// A click on backpack slot 1..5, or 0 for the temporary slot of "Use now".
void UseBackpackSlot(Game& game, int slot);
// Puts the hero lord's backpack in its order; after every step and every keep.
void SortBackpack(Game& game);
// The adventurer guild of the city the current army stands in.
void OpenGuild(Game& game);

// What an item's numbers mean.
const char* QualityName(int32_t quality);  // "-", "Lesser", "Greater", "Master", "Legendary"
const char* ItemKindText(int32_t kind);    // "Primary weapon", "Secondary weapon", "Item"
const char* RarityText(int32_t rarity);    // "Epic", "Rare", "Common"
// What a quality is worth to a hero of heroLevel: max(0, item level - hero level + quality).
int32_t QualityStrength(int32_t itemLevel, int32_t heroLevel, int32_t quality);
// Sell price: 40 x item level x the sum of the four qualities; the guild's honor price: 2 x ...
int32_t ItemSellPrice(const World& world, int item);
int32_t ItemHonorPrice(const World& world, int item);
// "Epic - Level 3 - Primary weapon"
std::string ItemSummaryLine(const World& world, int item);
// "Hit %: Lesser", "Damage: -", "Health+: Greater", "Heal: Master" for line 0..3.
std::string ItemQualityLine(const World& world, int item, int line);
// The caption line of the item screen.
const char* ItemViewCaption(ItemView view);

// Backpack slots of the hero lord (0 = the temporary slot of "Use now").
bool SlotOccupied(const World& world, int slot);
int32_t SlotItem(const World& world, int slot);  // 0 for an empty slot
void PutInSlot(World& world, int slot, int32_t item);
void EmptySlot(World& world, int slot);
// The first backpack slot 1..5 holding an item of this kind, 0 for none.
int SlotWithKind(const World& world, int32_t kind);
// A drinkable potion: not a weapon, no hit quality, some healing.
bool IsPotion(const World& world, int item);

}  // namespace varnholt
