#pragma once
// The lord choice screen: the chosen scenario's picture, title, description and theme, a row of name
// boxes for each lord, and the start of the game with the chosen lord as the human player.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kNotAvailable = "N/A";
inline constexpr const char* kPlayThisFaction = "Play this faction";
inline constexpr const char* kChosenHeroPicture = "hero1.jpg";
inline constexpr const char* kOtherHeroPicture = "hero2.jpg";
inline constexpr const char* kTutorialBluePlayer =
    "During the tutorial you can only play the blue player. This has been automatically changed now.";

// Fills the lord choice from the world (after the scenario files and the new game defaults):
// picture, module title and description, the theme of `themeScenario` (also the shown scenario
// number), the lords' rows with the first lord in play selected; "Start the game" enabled, the
// start not confirmed.
void PrepareShowMap(Game& game, const std::string& picture, int themeScenario);
// A custom scenario plays the theme its settings name and the monsters its module names: the lord
// choice shows those (scenario 2's stay only for a theme or monster file it does not know).
void ShowThemeOfCustomScenario(Game& game);

// The hero picture beside lord i's row.
const char* HeroPictureOf(const Game& game, int lord);

// A lord's "Play this faction" button. During the tutorial the button still checks, but the hero
// pictures stay: the start then puts the player back on lord 1.
void SelectLord(Game& game, int lord);
// "Start the game": confirms, copies the name boxes into the names, makes the selected lord human
// and every other lord a computer lord, and closes the screen.
void StartTheGame(Game& game);
// "Back": closes without confirming; refused during the tutorial.
void ShowMapBack(Game& game);

}  // namespace varnholt
