#include "program/lord_choice.h"

#include "program/new_game.h"
#include "core/properties.h"
#include "core/scenario_table.h"
#include "core/dialogs.h"
#include "core/sound.h"
#include "core/tutorial_hooks.h"

namespace varnholt {

void PrepareShowMap(Game& game, const std::string& picture, int themeScenario) {
    ShowMapState& state = game.newGame.showMap;
    const World& world = game.world;
    state.picture = picture;
    state.title = world.moduleTexts[1];
    state.description = world.moduleTexts[3];
    state.themeScenario = themeScenario;
    game.world.shownScenario = themeScenario;

    state.selectedLord = 0;
    for (int i = 1; i <= kLordCount; ++i) {
        LordChoiceRow& row = state.row(i);
        row.inPlay = LordInPlay(world, i);
        row.faction = row.inPlay ? world.factionNames[static_cast<std::size_t>(i)] : kNotAvailable;
        row.hero = row.inPlay ? world.heroName(i) : kNotAvailable;
        if (row.inPlay && state.selectedLord == 0) state.selectedLord = i;
    }
    // A scenario without any lord in play still leaves one button checked.
    if (state.selectedLord == 0) state.selectedLord = 1;
    state.pictureLord = state.selectedLord;
    state.startEnabled = true;
    state.startConfirmed = false;
}

const char* HeroPictureOf(const Game& game, int lord) {
    return game.newGame.showMap.pictureLord == lord ? kChosenHeroPicture : kOtherHeroPicture;
}

void SelectLord(Game& game, int lord) {
    PlayClick(game);
    ShowMapState& state = game.newGame.showMap;
    if (!World::IsLord(lord) || !state.row(lord).inPlay) return;
    state.selectedLord = lord;
    if (!game.tutorial.running) state.pictureLord = lord;
}

void StartTheGame(Game& game) {
    PlayClick(game);
    ShowMapState& state = game.newGame.showMap;
    if (!state.startEnabled) return;
    if (game.tutorial.running) {
        if (state.selectedLord != 1) {
            ShowNotice(game, kTutorialBluePlayer);
            state.selectedLord = 1;
            state.pictureLord = 1;
        }
        NotifyTutorial(game, TutorialEvent::GameStarted);
    }
    state.startConfirmed = true;

    World& world = game.world;
    for (int i = 1; i <= kLordCount; ++i) {
        const LordChoiceRow& row = state.row(i);
        world.factionNames[static_cast<std::size_t>(i)] = row.faction;
        world.heroNames.set(i, kHeroRecord, row.hero);
        // Absent lords become computer lords too; nothing reads their controller.
        world.lords[i][lord::kController] = i == state.selectedLord ? lord::kHuman : lord::kComputer;
    }
    game.port.CloseScreen(Screen::TFShowMap);
}

void ShowMapBack(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kTutorialRefusal);
        return;
    }
    game.port.CloseScreen(Screen::TFShowMap);
}

}  // namespace varnholt
