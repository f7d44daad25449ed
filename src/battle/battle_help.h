#pragma once
// What the battle panel's controls say about themselves: the help of a right click, the hints while
// the mouse is over them, and the army display over a coat of arms.

#include "context/battle_state.h"
#include "context/game.h"

namespace varnholt {

// Where the battle panel stands on the campaign screen, and the top of each of its rows; the hints
// open next to the row of their control, over the map's left edge.
inline constexpr int kBattlePanelLeft = 14;
inline constexpr int kBattlePanelTop = 178;
inline constexpr int kBattleHintLeft = 236;

// A right click on a control of the battle panel.
void ShowBattleHelp(Game& game, BattleControl control);
// The mouse entered a control: its hint, if it has one and tool-tips are on. Over a health picture
// the army display and the hints hide instead.
void ShowBattleHint(Game& game, BattleControl control);

// The mouse is over a coat of arms: the numbers of that side and its last command.
void ShowArmyDisplay(Game& game, bool enemy);
void HideArmyDisplay(Game& game);
// Fills the display with the side's current numbers; a retreat keeps the command shown before.
void FillArmyDisplay(Game& game, bool enemy);

}  // namespace varnholt
