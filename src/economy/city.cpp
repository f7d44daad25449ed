/*
 * Works out which city lies under the current lord's army and carries out the city screen's
 * buttons on it. The status function and the attack, tax, trade and leave actions look the city up
 * again through one helper instead of remembering it, with 0 meaning no city. Attack hands the
 * garrison to the battle code as army 0, and trading passes prices and stocks through the shared
 * trade state around a modal screen.
 */
#include "economy/city.h"

#include "battle/battle_start.h"
#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/map_display.h"
#include "economy/buildings.h"
#include "hero/items.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kVillagePicture = 1;
// The Guildhouse's number in the building table, counted from 1.
constexpr int kGuildhouse = 9;

}  // namespace

// Gives 0 for an invalid lord, an empty tile or a site of another kind, so a nonzero result also
// tells callers that the current lord is valid.
int CityHere(const World& w) {
    const int l = w.currentLord;
    if (!World::IsLord(l)) return 0;
    const int s = SiteAt(w, w.armies[l][army::kX], w.armies[l][army::kY]);
    return s != 0 && w.sites[s][site::kKind] == kCityKind ? s : 0;
}

CityStatus CityStatusHere(const World& w) {
    CityStatus status;
    const int s = CityHere(w);
    if (s == 0) return status;
    const Record& city = w.sites[s];
    const int32_t owner = city[site::kOwner];
    status.present = true;
    status.taxCaption = "Collect taxes (" + std::to_string(city[site::kStoredTaxes]) + " gold)";
    status.soldiers = city[site::kFirstGarrison];
    status.archers = city[site::kFirstGarrison + 2];
    // Three cases by owner: a neutral city can be attacked or traded with, the lord's own city
    // offers taxes, trade and items, and a rival's city can just be attacked.
    if (owner == 0) {
        status.title = "City (Neutral)";
        status.attack = true;
        status.trade = true;
    } else if (owner == w.currentLord) {
        status.title = "City (Friendly)";
        status.collectTaxes = true;
        status.trade = true;
        status.buyItems = true;
    } else {
        status.title = "City (Hostile)";
        status.attack = true;
    }
    return status;
}

void AttackCity(Game& game) {
    World& w = game.world;
    PlayClick(game);
    const int s = CityHere(w);
    const int l = w.currentLord;
    if (s == 0) return game.port.CloseScreen(Screen::City);
    NotifyTutorial(game, TutorialEvent::CityAttacked);
    // The garrison fights as the neutral army 0, off the map and so without a castle bonus.
    w.lords[0][lord::kCastleX] = 0;
    w.lords[0][lord::kCastleY] = 0;
    w.armies[0][army::kX] = -1;
    w.armies[0][army::kY] = -1;
    // Garrison and army keep their four troop counts in the same order, so one offset serves both.
    for (int t = 0; t < 4; ++t) w.armies[0][army::kSoldiers + t] = w.sites[s][site::kFirstGarrison + t];
    w.armies[0][army::kOtherTroops] = 0;
    w.enemySide.neutralPicture = kVillagePicture;
    w.enemySide.eventSite = s;
    // Attacking uses up the army's remaining moves, whatever the outcome of the battle.
    w.armies[l][army::kMovesLeft] = 0;
    StartBattle(game, l, 0);
    game.port.CloseScreen(Screen::City);
}

void CollectTaxes(Game& game) {
    World& w = game.world;
    PlayClick(game);
    const int s = CityHere(w);
    // The owner is checked again here, not left to the button's state alone. Clearing the store
    // after crediting it means a second click adds 0 gold.
    if (s == 0 || w.sites[s][site::kOwner] != w.currentLord) return;
    w.lords[w.currentLord][lord::kGold] += w.sites[s][site::kStoredTaxes];
    w.sites[s][site::kStoredTaxes] = 0;
    UpdateStatusPanel(game);
}

void TradeInCity(Game& game) {
    World& w = game.world;
    PlayClick(game);
    const int s = CityHere(w);
    if (s == 0) return;
    for (int r = 0; r < kTradedResources; ++r) {
        game.trade.prices[static_cast<std::size_t>(r)] = w.sites[s][site::kFirstPrice + r];
        game.trade.stocks[static_cast<std::size_t>(r)] = w.sites[s][site::kFirstStock + r];
    }
    // The stocks are copied back right after this call, so it has to block until trading is over.
    // Prices are handed over but not copied back.
    game.port.ShowModal(Screen::Trading);
    // The screen may have changed the world; write back only into a city that is still there.
    if (w.sites[s][site::kActive] <= 0) return;
    for (int r = 0; r < kTradedResources; ++r)
        w.sites[s][site::kFirstStock + r] = game.trade.stocks[static_cast<std::size_t>(r)];
}

void BuyHeroItems(Game& game) {
    PlayClick(game);
    if (IsBuilt(game.world, game.world.currentLord, kGuildhouse)) OpenGuild(game);
    else ShowNotice(game, kNeedGuildhouse);
}

void LeaveCity(Game& game) {
    World& w = game.world;
    PlayClick(game);
    const int l = w.currentLord;
    const int s = CityHere(w);
    // An army may stay in its own lord's city; from a neutral or rival one it returns to its
    // previous position.
    if (World::IsLord(l) && s != 0 && w.sites[s][site::kOwner] != l) {
        w.armies[l][army::kX] = w.armies[l][army::kPreviousX];
        w.armies[l][army::kY] = w.armies[l][army::kPreviousY];
    }
    game.port.CloseScreen(Screen::City);
}

}  // namespace varnholt
