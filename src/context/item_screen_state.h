#pragma once
// What the item, replace, gold and guild screens show between clicks. The rules fill it before they
// open a screen and read the player's choice from it afterwards; the screens only show it.

#include <cstdint>
#include <string>

namespace varnholt {

// The three uses of the item screen: its caption line and its buttons.
enum class ItemView {
    Found,      // "Treasure found!" with sell, keep and "Help?"
    Inventory,  // "Inventory:" with "Back"
    Seen,       // "You see:" with "Back"
};

struct ItemScreenState {
    // ItemTreasureScreen.
    int32_t item = 0;
    ItemView view = ItemView::Seen;
    bool foundSettled = false;  // the found item was kept, sold or drunk: the found screen may close

    // ItemReplaceScreen.
    int32_t foundItem = 0;
    int32_t replaceKind = 0;   // 1 or 2: only the slot of that weapon kind may be replaced; 0: any slot
    int32_t selectedSlot = 0;  // the slot whose item the detail lines show
    int32_t chosenSlot = 0;    // the slot "Replace" chose; 0 after "Back"
    bool usedNow = false;      // "Use now" drank the found potion

    // GoldTreasureScreen.
    std::string goldTitle;
    std::string goldPicture;
    std::string goldText;
    int32_t goldAmount = 0;

    // BuyItemsScreen: the city site whose three items are on offer.
    int32_t guildSite = 0;
};

}  // namespace varnholt
