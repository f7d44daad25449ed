#pragma once
// The few calls the game makes from a lower layer into a higher one. Each slot belongs to the
// layer that calls it (named first below) and is filled by the layer that answers (named second);
// the program fills every slot once at start (InstallGameHooks), and so do the simulator, the
// benchmarks and the test fixtures. An empty slot does nothing, as in a bare Game.

#include "context/action.h"
#include "context/tutorial_hooks.h"

namespace varnholt {

class Game;

struct GameHooks {
    // screens -> campaign: a player's action (action.h), checked and carried out by the rules.
    void (*applyAction)(Game& game, const Action& action) = nullptr;
    // battle -> events: the current lord's army has beaten the neutral defender of a site: a city's
    // conquest, or the theme's victory at a theme site.
    void (*siteBattleWon)(Game& game, int site) = nullptr;
    // dungeon -> events: after every won fight the scenario's theme may turn up a token for the lord.
    void (*dungeonThemeFind)(Game& game, int lord) = nullptr;
    // core screens -> events: the hidden trigger of the two-choice dialog offers the dungeon's reward
    // without entering it; true when the player took it.
    bool (*offerDungeonCheat)(Game& game) = nullptr;
    // everything below the tutorial -> tutorial: the named events and questions of tutorial_hooks.h.
    TutorialHooks tutorial;

    void ApplyAction(Game& game, const Action& action) const {
        if (applyAction) applyAction(game, action);
    }
    void SiteBattleWon(Game& game, int site) const {
        if (siteBattleWon) siteBattleWon(game, site);
    }
    void DungeonThemeFind(Game& game, int lord) const {
        if (dungeonThemeFind) dungeonThemeFind(game, lord);
    }
    bool OfferDungeonCheat(Game& game) const { return offerDungeonCheat && offerDungeonCheat(game); }
};

}  // namespace varnholt
