#pragma once
// The rules of the in-game options screen OptionsScreen: save and load, leaving the game for the main
// menu, going back, and the hidden square that leads to the cheats.

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kOptionsTutorialRefusal = "Sorry, during the tutorial you cannot save or load a game.";
inline constexpr const char* kLeaveDungeonFirst =
    "First please exit a dungeon using the LEAVE button at the left bottom part of the screen.";
inline constexpr const char* kQuitGameQuestion =
    "Do you really want to QUIT this game (the current game will be lost)?";
inline constexpr const char* kCheatQuestion =
    "You have discovered a hidden cheat! Do you want to open the cheat menu? (WARNING SPOILER!)";

// "Save/Load game": the save/load screen over the options; afterwards the game goes on where the
// loaded game stands (back inside its dungeon, with the dungeon music) and the options close.
void OptionsSaveLoad(Game& game);
// "Exit to main menu": asks, then ends the game and closes every game screen.
void OptionsExitToMainMenu(Game& game);
// "Back to the game".
void OptionsBack(Game& game);
// The hidden square in the top-left corner.
void OptionsHiddenTrigger(Game& game);

}  // namespace varnholt
