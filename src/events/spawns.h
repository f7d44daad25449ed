#pragma once
// The map spawns: wood, iron, stone, travelling traders and dungeon entrances that appear on free
// fields for a few game turns and are collected by the first army to arrive.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

inline constexpr int kWoodSpawn = 1;
inline constexpr int kIronSpawn = 2;
inline constexpr int kTraderSpawn = 3;
inline constexpr int kDungeonSpawn = 4;
inline constexpr int kStoneSpawn = 5;
// Drawn over the shared event picture when a human lord meets the travelling trader.
inline constexpr const char* kTraderEmblem = "event_trader.bmp";

inline constexpr const char* kDungeonCheatQuestion =
    "You have discovered a hidden cheat! Do you really want activate the dungeon cheat and get the money "
    "without entering it? (WARNING SPOILER!)";

// Places and ages the spawns; `tick` counts a game turn down first. Run at every game-turn start and
// eleven times (without a tick) when a new game begins.
void PlaceSpawns(Game& game, bool tick);
// The lowest free slot, or 0 when all six are active.
int FirstFreeSlot(const World& world);
// The spawn on the field the current lord's army has just entered.
void EnterSpawnField(Game& game);

// Gold, honor and perhaps a hero level for a dungeon taken without going in (computer lords, and
// the player by the hidden cheat). Frees the slot.
void AutomaticDungeonReward(Game& game, int lord, int slot);
// The hidden trigger on the dungeon question: asks whether to take the reward without entering.
// True when the current army stands on a dungeon entrance and the player said "Yes".
bool OfferDungeonCheat(Game& game);

}  // namespace varnholt
