#include "hero/gold_treasure.h"

#include <array>

#include "display/dungeon_display.h"
#include "hero/fight_pause.h"
#include "hero/items.h"

namespace varnholt {
namespace {

constexpr std::array<GoldClass, kGoldClasses> kGoldClassTable = {{
    {"Gold coins!", "m1_treasure_fewcoins.jpg", 10, 16,
     "On the  floor you find a couple of gold coins. Surely they are worth more than they look..."},
    {"Gold coins!", "m1_treasure_somecoins.jpg", 50, 51,
     "You lucky one! Quickly you search the room for more of those coins."},
    {"Purple gem!", "m1_purplegem.jpg", 50, 151,
     "A fine gem...your gem...but oh my, you know you have to sell it to support your troops."},
    {"Bag of gold", "m1_treasure_manycoins.jpg", 100, 251,
     "In a small bag you find a couple of valuable gold coins of an unknown currency. The metal feels cold ... "
     "ice cold."},
    {"Green gem!", "m1_greengem.jpg", 100, 400,
     "You find a green gem. A strange light seems to glow from within the stone."},
    {"Elvish necklace!", "m1_necklace.jpg", 300, 800,
     "Its an elvish necklace! You cannot believe your luck. Its one of the most valuable pieces of jewelry "
     "known!"},
    {"Bag of jewels!", "m1_treasure_bagofgems.jpg", 300, 1400,
     "Silently you watch the beauty of these master pieces. Undoubtedly they are worth a lot."},
    {"Blood gem!", "m1_bloodgem.jpg", 500, 2000, "Dark magic has been used to create this frighteningly treasure."},
    {"Treasure chest!", "m1_openchest.jpg", 1000, 4000,
     "A chest full of gold coins! Just what you need to pay soldiers...many soldiers."},
}};

}  // namespace

const GoldClass* FindGoldClass(int goldClass) {
    if (goldClass < 1 || goldClass > kGoldClasses) return nullptr;
    return &kGoldClassTable[static_cast<std::size_t>(goldClass - 1)];
}

void GoldFound(Game& game, int lord, int goldClass) {
    const GoldClass* found = FindGoldClass(goldClass);
    // An unknown class is worth nothing and has no treasure to show.
    if (found == nullptr || !World::IsLord(lord)) return;
    const int32_t amount = found->minimum + game.Random(found->spread);
    AddDungeonGold(game, lord, amount);
    UpdateHeroPanel(game);
    ItemScreenState& state = game.itemScreens;
    state.goldTitle = found->title;
    state.goldPicture = found->picture;
    state.goldText = found->text;
    state.goldAmount = amount;
    FightPause pause(game);
    game.port.ShowModal(Screen::GoldTreasure);
}

}  // namespace varnholt
