#pragma once
// The tutorial switch, its panel on the main menu and the hand of the city choice dialog. The steps
// of the tutorial game itself hook in from the screens they guide.

#include "context/game.h"
#include "context/tutorial_hooks.h"

namespace varnholt {

inline constexpr int kTutorialStartLimit = 4;  // the tutorial greets the first three starts
inline constexpr const char* kTutorialWelcome =
    "Welcome! This tutorial will lead you through your first steps in this exciting and addictive game. It can "
    "be turned off. Lets start! Right now you can see the start menu. To begin a new game:";
inline constexpr const char* kTutorialWelcomeInstruction = "Click on \"Start the tutorial\"";

// Tutorial off; every tutorial panel and pointer hidden and their timers stopped. The step stays.
void ResetTutorial(Game& game);
// The main menu's do panel and pointer show, "Show tutorial" hides, the pointer starts blinking.
void PrepareMainMenuTutorial(Game& game);
// "Hide" on the main menu's do panel, and "Show tutorial".
void HideMainMenuTutorial(Game& game);
void ShowMainMenuTutorial(Game& game);
// "Exit" on a do panel: asks, and on "Yes" switches the tutorial off.
void TurnOffTutorial(Game& game);
// The main menu's pointer blinks while the tutorial runs; the timer stops itself when it does not.
void OnMainMenuTutorialTick(Game& game);
// ChoiceMessage's hand blinks while the tutorial runs; the timer stops itself when it does not.
void OnChoiceTutorialTick(Game& game);

}  // namespace varnholt
