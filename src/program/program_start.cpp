#include "program/program_start.h"

#include <limits>

#include "campaign/turn_cycle.h"
#include "context/dialogs.h"
#include "context/game_page.h"
#include "context/general_data.h"
#include "context/scenario_loader.h"
#include "context/sound.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "display/theme_display.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "events/theme_intro.h"
#include "persist/savegame.h"
#include "persist/savegame_slots.h"
#include "program/intro.h"
#include "program/new_game.h"
#include "program/scenario_choice.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_script.h"
#include "world/lookups.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {

void RunStartUp(Game& game) {
    game.audio.musicState = 0;

    // A failure the read has already reported (a write at once into a read-only folder) is not
    // reported a second time by the write of the start count.
    const bool readWithoutError = ReadGeneralData(game);
    // The count stops at its largest value instead of wrapping round to a negative one.
    if (game.general.startCount < std::numeric_limits<int32_t>::max()) game.general.startCount += 1;
    WriteGeneralData(game, readWithoutError);
    RecoverSaves(game);

    OpenMediaChannels(game);
    const bool directStart = !game.newGame.start.scenario.empty();
    if (!directStart) {
        StartIntroMusic(game);
        ShowStartUpIntro(game);
        StopIntroMusic(game);
    }

    game.audio.musicState = 1;
    PlayAmbient1(game);

    ResetTutorial(game);
    if (directStart) {
        RunScenarioStart(game);
    } else if (game.general.startCount < kTutorialStartLimit) {
        game.tutorial.running = true;
        PrepareMainMenuTutorial(game);
    }

    game.port.ShowModal(Screen::MainMenu);

    CloseMediaChannels(game);
}

void OnBackgroundClosing(Game& game) { WriteGeneralData(game); }

void MainMenuStartTutorial(Game& game) {
    PlayClick(game);
    game.tutorial.running = true;
    game.tutorial.mainMenu = TutorialWidgets{};
    game.port.StopTimer(TimerId::MainMenuTutorial);
    game.port.Refresh(Display::MainMenuTutorial);
    EnterTutorialStep(game, kTutorialSelectStep);
    RunNewGameRoute(game);
}

void MainMenuNewGame(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kNewGameRefusal);
        return;
    }
    RunNewGameRoute(game);
}

void MainMenuLoadGame(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kLoadRefusal);
        return;
    }
    RunLoadRoute(game);
}

void MainMenuCredits(Game& game) {
    PlayClick(game);
    game.port.ShowModal(Screen::Credits);
}

void MainMenuWebsite(Game& game) {
    PlayClick(game);
    OpenGamePage(game, game.website);
}

void MainMenuQuit(Game& game) {
    PlayClick(game);
    game.port.CloseScreen(Screen::MainMenu);
}

void MainMenuEscape(Game& game) {
    if (AskQuestion(game, kQuitQuestion) == 1) game.port.CloseScreen(Screen::MainMenu);
}

namespace {

constexpr int kOpeningSpawnPasses = 11;
constexpr int kOpeningSiteUpdates = 12;
constexpr const char* kAdventureText =
    "You are one of the prestigious lords of this kingdom and you dream of the crown - be it for selfish reasons or "
    "to bring peace to the land. Hire a strong army, gain experience as a hero and finally your dream might ";

// From a confirmed scenario to the campaign screen, which runs modally until the game ends or the
// player quits it.
void StartCampaign(Game& game) {
    for (int i = 0; i < kOpeningSpawnPasses; ++i) PlaceSpawns(game, false);
    for (int i = 0; i < kOpeningSiteUpdates; ++i) UpdateSites(game);
    // The new game leaves lord 4 current, so the first hand-over starts the first game turn.
    game.turn = TurnState{};
    EndTurnNow(game);
    RedrawMap(game, true, false);
    BuildThemeDisplay(game);
    game.port.SetVisible(Screen::Campaign, true);
    ShowThemeIntro(game, ScenarioNumber(game.world));
    ShowPictureMessage(game, "hero1.jpg", "Your adventures begin!",
                       std::string(kAdventureText) + (game.tutorial.running ? "come true..." : "become true..."));
    TutorialReachedCampaign(game);
    PlayAmbient2(game);
    game.port.SetVisible(Screen::Campaign, false);
    if (game.world.gameOver) return;
    game.world.campaignClosedByGameEnd = false;
    game.port.ShowModal(Screen::Campaign);
}

}  // namespace

void RunNewGameRoute(Game& game) {
    game.port.SetVisible(Screen::MainMenu, false);
    // Escape on the difficulty screen goes back to the scenario selection, which starts afresh.
    for (;;) {
        game.world.setModuleLoaded(false);
        ResetWorld(game.world);
        OpenScenarioSelection(game);
        game.port.ShowModal(Screen::ScenarioChoice);

        // The selection sets the module loaded flag only when the player started a scenario.
        if (!game.world.moduleLoaded()) break;
        SetDifficultyOfLordsInPlay(game.world, 1);
        PrepareDifficultyChoice(game);
        game.port.ShowModal(Screen::Difficulty);
        if (!game.world.moduleLoaded()) continue;
        game.port.SetVisible(Screen::MainMenu, false);
        StartCampaign(game);
        break;
    }

    PlayAmbient1(game);
    game.port.SetVisible(Screen::MainMenu, true);
}

void RunScenarioStart(Game& game) {
    const ScenarioStart start = game.newGame.start;
    game.world.setModuleLoaded(false);
    ResetWorld(game.world);
    if (!ReadModuleFile(game, start.scenario) || !ReadScenarioData(game)) return;
    ApplyNewGameDefaults(game.world);
    World& world = game.world;
    int human = 0;
    for (int lord : {1, 2, 3, 4})
        if (human == 0 && world.lords[lord][lord::kInPlay] > 0) human = lord;
    if (human == 0) {
        ShowFileError(game, "The scenario \"" + start.scenario + "\" has no lord in play.");
        return;
    }
    for (int lord = 1; lord <= kLordCount; ++lord)
        world.lords[lord][lord::kController] = lord == human ? lord::kHuman : lord::kComputer;
    // As a scenario from the custom box: its theme information and progress are scenario 2's.
    world.shownScenario = kCustomThemeScenario;
    world.setModuleLoaded(true);
    SetDifficultyOfLordsInPlay(world, DifficultyAt(IsDifficultyLevel(start.difficulty) ? start.difficulty : 1).value);

    game.port.SetVisible(Screen::MainMenu, false);
    StartCampaign(game);
    PlayAmbient1(game);
    game.port.SetVisible(Screen::MainMenu, true);
}

void RunLoadRoute(Game& game) {
    game.world.dungeonActive = -1;
    RefreshSaveScreen(game);
    game.port.ShowModal(Screen::SaveLoad);
    // A load leaves dungeon active at 0 or 1; -1 means nothing was loaded and the menu stays.
    if (game.world.dungeonActive == -1) return;
    PlayAmbient2(game);
    RedrawMap(game, true, false);
    game.world.campaignClosedByGameEnd = false;
    HideHelpPanels(game);
    // A game saved inside a dungeon goes back there when the campaign screen becomes active.
    game.port.ShowModal(Screen::Campaign);
    PlayAmbient1(game);
}

}  // namespace varnholt
