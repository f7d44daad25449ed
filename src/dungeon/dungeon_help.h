#pragma once
// The dungeon screen's self-explaining controls: help on a right click, a hint under the mouse.

#include "context/game.h"

namespace varnholt {

inline constexpr int kDungeonHoverMs = 2000;

enum class DungeonControl {
    None,
    Eat,
    Leave,
    Options,
    Food,  // the food icon and the rations label
    Gold,  // the gold icon and the gold label
    Portrait,
    HeroMarker,
    Level,
    Health,
    Experience,
    Backpack,
    OpponentHealth,
    OpponentLevel,
    Thrust,
    Slash,
    Smash,
    HeroicTitle,
    Strike,
    Heal,
    Retreat,
};

// Right click: the control's help, if it has one.
void ShowDungeonHelp(Game& game, DungeonControl control);
// The mouse entered the control: its hint, shown with the tool-tips switch on.
void ShowDungeonHover(Game& game, DungeonControl control);
// The mouse is over the background, the grid or the panel itself; every action hides it too.
void HideDungeonHover(Game& game);
void OnDungeonHoverTimer(Game& game);

}  // namespace varnholt
