/*
 * Switches the tutorial off and runs its main menu panel and the blinking hands. Each function
 * changes the state held in the game first and then asks the port to refresh the display that
 * shows it. The two tick handlers look at the running flag and stop their own timer once it is
 * cleared.
 */
#include "tutorial/tutorial.h"

#include "context/dialogs.h"
#include "dungeon/combat.h"
#include "tutorial/tutorial_script.h"

namespace varnholt {

void ResetTutorial(Game& game) {
    game.tutorial.running = false;
    game.tutorial.mainMenu = TutorialWidgets{};
    game.port.StopTimer(TimerId::MainMenuTutorial);
    game.port.Refresh(Display::MainMenuTutorial);
    // The view is emptied before the displays are refreshed below, so that they redraw from a
    // blank one.
    game.tutorial.view = TutorialView{};
    game.port.StopTimer(TimerId::TutorialPointer);
    DrawArmyWhole(game);
    RefreshTutorialDisplays(game);
    // Left during a heroic lesson: the combat panel shows the heroic commands only when one is ready.
    if (game.dungeon.fight.shown) UpdateFightPictures(game);
}

void PrepareMainMenuTutorial(Game& game) {
    game.tutorial.mainMenu = TutorialWidgets{true, false, true};
    game.port.StartTimer(TimerId::MainMenuTutorial, kTutorialTimerMs);
    game.port.Refresh(Display::MainMenuTutorial);
}

void HideMainMenuTutorial(Game& game) {
    game.tutorial.mainMenu.panel = false;
    game.tutorial.mainMenu.showButton = true;
    game.port.Refresh(Display::MainMenuTutorial);
}

void ShowMainMenuTutorial(Game& game) {
    game.tutorial.mainMenu.panel = true;
    game.tutorial.mainMenu.showButton = false;
    game.port.Refresh(Display::MainMenuTutorial);
}

void TurnOffTutorial(Game& game) {
    if (AskQuestion(game, "Do you really wish to turn off the tutorial? It is recommended to play the tutorial.") == 1)
        ResetTutorial(game);
}

void OnMainMenuTutorialTick(Game& game) {
    if (!game.tutorial.running) {
        game.port.StopTimer(TimerId::MainMenuTutorial);
        return;
    }
    game.tutorial.mainMenu.pointer = !game.tutorial.mainMenu.pointer;
    game.port.Refresh(Display::MainMenuTutorial);
}

void OnChoiceTutorialTick(Game& game) {
    if (!game.tutorial.running) {
        game.port.StopTimer(TimerId::ChoiceTutorial);
        // ResetTutorial does not itself clear this flag, so the hand is put out here, on the first
        // tick after the tutorial ends.
        game.messages.choiceHandVisible = false;
        game.port.Refresh(Display::ChoiceTutorial);
        return;
    }
    game.messages.choiceHandVisible = !game.messages.choiceHandVisible;
    game.port.Refresh(Display::ChoiceTutorial);
}

}  // namespace varnholt
