#pragma once
// What the dungeon screen shows outside of fights: the floor, the hero panel, and the pictures and
// names of the rooms, vessels and portraits.

#include <cstdint>
#include <string>

#include "context/game.h"

namespace varnholt {

// Redraws the grid, doors, hero marker and move fields, then the hero panel.
void DrawFloor(Game& game);
// Refreshes the status column and the backpack row.
void UpdateHeroPanel(Game& game);

// "Health0.jpg" .. "Health9.jpg": nine steps of an eighth of the maximum, 0 for no health left.
std::string HealthPictureName(int32_t health, int32_t maximum);
// "XP01.jpg" .. "XP10.jpg": tenths of the experience the next level needs.
std::string ExperiencePictureName(int32_t experience, int32_t needed);
// The hero's portrait by its portrait number.
std::string PortraitName(int32_t portrait);

// A room type's picture base ("m1_set1_cave"), its name and its description.
std::string RoomPictureBase(int32_t type);
std::string RoomName(int32_t type);
std::string RoomDescription(int32_t type);

}  // namespace varnholt
