#pragma once
// The dungeon screen outside of fights: drawing the floor, walking from room to room, what a room
// holds on its first entry, the boss room, eating, leaving and the end of a run.

#include <vector>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kRefusedInTutorial = "Sorry, during the tutorial this is not possible.";

// A move field was clicked: direction 0 north, 1 east, 2 south, 3 west of the hero's room.
void MoveHeroToward(Game& game, int direction);
// Moves the hero to the neighbouring room (x, y).
void MoveHero(Game& game, int x, int y);
// The first-entry logic of the hero's room.
void EnterRoom(Game& game);
void BossRoom(Game& game);
void AfterStep(Game& game);
// The honor for clearing a dungeon, by hero level, added and announced.
void GrantClearingHonor(Game& game);
// The run ends (left, cleared, boss slain): the dungeon screen closes.
void EndRun(Game& game);
// Not in the dungeon any more; the dungeon screen closes (its close request lets this one pass).
void CloseDungeonScreen(Game& game);

// Draws from weights by the game's rule: the first entry where the running sum reaches
// Random(total) + 1. Returns the index, or 0 when the weights sum to nothing (no draw is made).
int WeightedChoice(Game& game, const std::vector<int32_t>& weights);
// The monster waiting in a new room for a hero of `level`, or 0, drawn by these weights (index =
// monster number).
std::vector<int32_t> RoomMonsterWeights(const World& world, int32_t level);
int ChooseRoomMonster(Game& game, int32_t level);
// The treasure a room's monster leaves: an item number, minus a gold class, or 0.
int32_t RollRoomTreasure(Game& game, int monster);
// The boss for a hero of `level`, drawn by these weights, and its treasure (0 when there is none).
std::vector<int32_t> BossWeights(const World& world, int32_t level);
int ChooseBoss(Game& game, int32_t level);
int ChooseBossTreasure(Game& game, int boss);

// The action row.
void Eat(Game& game);
void Leave(Game& game);
void DungeonOptions(Game& game);
// The screen's close request: only a close the rules started goes through.
bool DungeonMayClose(Game& game);

}  // namespace varnholt
