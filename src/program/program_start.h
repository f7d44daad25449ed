#pragma once
// The program's start and end, and the routes from the main menu into a game and back.

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kNewGameRefusal =
    "Sorry, during the tutorial this is not possible. If you wish to start a new game on your own please EXIT "
    "the tutorial first.";
inline constexpr const char* kLoadRefusal =
    "Sorry, during the tutorial this is not possible. If you wish to load game please EXIT the tutorial first.";
inline constexpr const char* kQuitQuestion = "Do you really want to quit Varnholt?";

// The start-up work of the background window: progress file, media, intro, tutorial, then the main
// menu modally. A scenario asked for on the command line (game.newGame.start) is played first,
// without the intro and the tutorial; the main menu follows when that game ends. Returns when the main menu has closed
// and the media are shut down; the caller then closes the background window, which ends the program.
void RunStartUp(Game& game);
// The background window is closing: the progress file is written once more.
void OnBackgroundClosing(Game& game);

// The main menu's buttons. Each plays the click first.
void MainMenuStartTutorial(Game& game);
void MainMenuNewGame(Game& game);
void MainMenuLoadGame(Game& game);
void MainMenuCredits(Game& game);
void MainMenuWebsite(Game& game);
void MainMenuQuit(Game& game);
// Escape on the main menu: quits only when the player says so.
void MainMenuEscape(Game& game);

// The routes themselves (also used by the tutorial and the options screen).
void RunNewGameRoute(Game& game);
void RunLoadRoute(Game& game);
// The game of game.newGame.start: the scenario as the custom scenario box reads it, the human on
// lord 1 (or the first lord in play), every lord in play at the asked difficulty, then the campaign.
// A scenario that cannot be read is reported as in the selection and nothing starts.
void RunScenarioStart(Game& game);

}  // namespace varnholt
