/*
 * Puts the event functions into the hook table, through which the lower layers call them by
 * pointer.
 */
#include "events/event_hooks.h"

#include "events/sites.h"
#include "events/spawns.h"
#include "events/theme_sites.h"

namespace varnholt {

void InstallEventHooks(GameHooks& hooks) {
    hooks.siteBattleWon = &SiteBattleWon;
    hooks.dungeonThemeFind = &DungeonThemeFind;
    hooks.offerDungeonCheat = &OfferDungeonCheat;
}

}  // namespace varnholt
