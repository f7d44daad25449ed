#pragma once
// The command editor: the player changes the orders that the three battle commands give to the
// melee, fast melee and range units. Every choice is written into the player's table at once.

#include <string>

#include "context/game.h"

namespace varnholt {

// The choice lists: melee "Attack", "Defend"; fast melee "Attack", "Flank", "Defend"; range "Attack",
// "Defend". Items are numbered from 1.
int EditorItemCount(int column);
std::string EditorItemName(int column, int item);

// One of the three formation buttons; selecting one deselects the others.
void SelectEditorCommand(Game& game, int command);
// The item a list shows for the selected command (1 with none selected).
int EditorShownItem(const Game& game, int column);
bool EditorListsEnabled(const Game& game);
// The player picked an item: the selected command's order for that column changes at once.
void ChooseEditorItem(Game& game, int column, int item);
// The picture of a formation button.
std::string EditorCommandPicture(int command, bool selected);

}  // namespace varnholt
