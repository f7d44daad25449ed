/*
 * Passes calls from the lower layers on to the function pointers in game.hooks.tutorial. Each
 * pointer is tested first, so with no tutorial installed an event is dropped and a question is
 * answered with false.
 */
#include "context/tutorial_hooks.h"

#include "context/game.h"

namespace varnholt {

void NotifyTutorial(Game& game, TutorialEvent event, int detail) {
    if (game.hooks.tutorial.event) game.hooks.tutorial.event(game, event, detail);
}

bool TutorialRefuses(Game& game, TutorialAction action) {
    return game.hooks.tutorial.refuses && game.hooks.tutorial.refuses(game, action);
}

bool TutorialHoldsBlows(const Game& game) {
    return game.hooks.tutorial.holdsBlows && game.hooks.tutorial.holdsBlows(game);
}

bool TutorialForcesMonster(const Game& game) {
    return game.hooks.tutorial.forcesMonster && game.hooks.tutorial.forcesMonster(game);
}

// Not a pure question: the hook may heal the hero while answering, hence the non-const Game.
bool TutorialProtectsHero(Game& game) {
    return game.hooks.tutorial.protectsHero && game.hooks.tutorial.protectsHero(game);
}

bool TutorialKeepsSpawn(const Game& game, int slot) {
    return game.hooks.tutorial.keepsSpawn && game.hooks.tutorial.keepsSpawn(game, slot);
}

}  // namespace varnholt
