#include "hero/adventurer_guild.h"

#include "context/dialogs.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// The city site on the current lord's army field.
int CityUnderArmy(const World& world) {
    const int lord = world.currentLord;
    if (!World::IsLord(lord)) return 0;
    const int x = world.armies[lord][army::kX];
    const int y = world.armies[lord][army::kY];
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = world.sites[s];
        if (site[site::kActive] > 0 && site[site::kKind] == 1 && site[site::kX] == x && site[site::kY] == y) return s;
    }
    return 0;
}

}  // namespace

void OpenGuild(Game& game) {
    const int site = CityUnderArmy(game.world);
    if (site == 0) return;
    game.itemScreens.guildSite = site;
    game.port.ShowModal(Screen::BuyItems);
}

int GuildItem(const Game& game, int offer) {
    if (offer < 1 || offer > kGuildOffers) return 0;
    const int site = game.itemScreens.guildSite;
    if (site < 1 || site > kSiteCount) return 0;
    const int item = game.world.sites[site][site::kFirstItemForSale + offer - 1];
    return item >= 1 && item <= kItemCount ? item : 0;
}

std::string GuildBuyCaption(const Game& game, int offer) {
    std::string caption = "Buy (";
    caption += std::to_string(ItemHonorPrice(game.world, GuildItem(game, offer)));
    caption += " honor)";
    return caption;
}

void ShowGuildItem(Game& game, int offer) {
    const int item = GuildItem(game, offer);
    if (item != 0) ShowItem(game, item);
}

void BuyGuildItem(Game& game, int offer) {
    const int item = GuildItem(game, offer);
    World& world = game.world;
    if (item == 0 || !World::IsLord(world.currentLord)) return;
    const int32_t price = ItemHonorPrice(world, item);
    int32_t& honor = world.lords[world.currentLord][lord::kHonor];
    if (honor < price) {
        ShowNotice(game, kNotEnoughHonor);
        return;
    }
    ShowNotice(game, kGuildThanks);
    honor -= price;
    world.heroLord = world.currentLord;
    ItemFound(game, world.currentLord, item);
}

}  // namespace varnholt
