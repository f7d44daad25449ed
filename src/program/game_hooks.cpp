/*
 * Routes the campaign and event hooks into game.hooks and the tutorial's into its own member
 * there.
 */
#include "program/game_hooks.h"

#include "campaign/campaign_hooks.h"
#include "events/event_hooks.h"
#include "tutorial/tutorial_events.h"

namespace varnholt {

void InstallGameHooks(Game& game) {
    InstallCampaignHooks(game.hooks);
    InstallEventHooks(game.hooks);
    InstallTutorialHooks(game.hooks.tutorial);
}

}  // namespace varnholt
