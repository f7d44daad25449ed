/*
 * Sends each theme event to the token rules or the bargain rules, reading the scenario number
 * afresh on each call and keeping no state of its own. The two predicates share no number, and for
 * a scenario in neither, such as 5 or 11, entering a site does nothing.
 */
#include "events/theme_sites.h"

#include "context/game.h"
#include "events/theme_bargains.h"
#include "events/theme_tokens.h"
#include "world/lookups.h"

namespace varnholt {

namespace {

bool IsTokenTheme(int32_t scenario) {
    switch (scenario) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 8:
    case 12: return true;
    default: return false;
    }
}

bool IsBargainTheme(int32_t scenario) {
    switch (scenario) {
    case 2:
    case 4:
    case 9:
    case 10:
    case 13: return true;
    default: return false;
    }
}

}  // namespace

void EnterThemeSite(Game& game, int site) {
    const int32_t scenario = ScenarioNumber(game.world);
    if (IsTokenTheme(scenario)) EnterTokenThemeSite(game, site);
    else if (IsBargainTheme(scenario)) EnterBargainThemeSite(game, site);
}

// Only bargain themes react to a won site battle; under a token theme the call has no effect.
void ThemeSiteBattleWon(Game& game, int site) {
    if (IsBargainTheme(ScenarioNumber(game.world))) BargainThemeBattleWon(game, site);
}

// Needs no scenario test here, because RollTokenThemeFind returns early for themes without finds.
void DungeonThemeFind(Game& game, int lord) { RollTokenThemeFind(game, lord); }

void DemonsPillageReward(Game& game) { GrantDemonsReward(game); }

}  // namespace varnholt
