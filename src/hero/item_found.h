#pragma once
// The buttons of the item found screen and of the replace dialog it opens.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kKeepHelp = "Please click on \"Keep for yourself\".";

// "Sell item (" price ")".
std::string SellCaption(const Game& game);
// ItemTreasureScreen: the item is sold into the dungeon gold and the screen closes.
void SellFoundItem(Game& game);
// ItemTreasureScreen: into the backpack, through the replace dialog when its place is taken.
void KeepFoundItem(Game& game);
// ItemTreasureScreen: "Help?".
void FoundItemHelp(Game& game);

// ItemReplaceScreen.
bool ReplaceSlotShown(const Game& game, int slot);   // occupied slots are shown
bool ReplaceSlotGreyed(const Game& game, int slot);  // a weapon is replaced and this slot cannot take it
void SelectReplaceSlot(Game& game, int slot);
bool ReplaceEnabled(const Game& game);
bool UseNowShown(const Game& game);  // the found item is a potion that can be drunk now
void ConfirmReplace(Game& game);
void ReplaceBack(Game& game);
void UseFoundItemNow(Game& game);

}  // namespace varnholt
