#pragma once
// Items, the backpack and treasure. Not built yet: these calls do nothing.

#include "frame/game.h"

namespace varnholt {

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

}  // namespace varnholt
