#pragma once
// The events a dungeon room can hold: traps, a trader, a mad wizard, moral choices that trade honor
// for an item, and the two theme objects.

#include <string>

#include "context/game.h"

namespace varnholt {

// Room event codes (1 is the boss room).
inline constexpr int kEventPitTrap = 2;
inline constexpr int kEventArrowTrap = 3;
inline constexpr int kEventInsaneWizard = 4;
inline constexpr int kEventTrader = 5;
inline constexpr int kEventRottenCorpse = 6;
inline constexpr int kEventCagedSpirit = 7;
inline constexpr int kEventVoodooDoll = 8;
inline constexpr int kEventMagicDust = 9;
inline constexpr int kEventWormHole = 11;
inline constexpr int kEventStatue = 12;
inline constexpr int kEventChasm = 13;

// The event code of a room that rolled an event.
int ChooseRoomEvent(Game& game);
// The emblem drawn over the shared event picture while the event with this code runs ("" for none).
std::string RoomEventEmblem(int code);
// Runs the event with this code in the hero's room, then redraws the floor.
void RunRoomEvent(Game& game, int code);
// An item of exactly the hero's level, weighted by rarity; 0 when the table has none.
int EventItem(Game& game);

}  // namespace varnholt
