#pragma once
// What the dungeon screen shows, and the small state of a running fight. The dungeon rules fill it;
// DungeonScreen only draws it. Pictures are file names; an empty name hides the picture.

#include <array>
#include <cstdint>
#include <string>

#include "world/world.h"

namespace varnholt {

inline constexpr int kRoomCells = kRoomColumns * kRoomRows;
inline constexpr int kAttackButtons = 3;  // Thrust, Slash, Smash
inline constexpr int kHeroicButtons = 3;  // Strike, Heal, Retreat

// The two halves of one door, each drawn in the room on its side.
struct DoorHalves {
    bool first = false;   // the upper half (north room) or the left half (west room)
    bool second = false;  // the lower half (south room) or the right half (east room)
};

struct BackpackSlotView {
    std::string picture;
    std::string name;  // empty: the name label is hidden
};

// The status column and the backpack row.
struct HeroPanelView {
    std::string name;
    std::string portrait;
    int32_t level = 0;
    std::string healthPicture;
    std::string experiencePicture;
    std::string gold;
    std::string rations;
    bool purseShown = true;                      // gold and food icons and labels; hidden in a duel
    std::array<BackpackSlotView, 6> backpack{};  // slots 1..5
};

// The combat panel over the grid.
struct FightView {
    bool shown = false;
    std::string opponentName;
    std::string opponentPicture;
    int32_t opponentLevel = 0;
    std::string opponentHealthPicture;
    std::string message = " ";
    bool heroicShown = false;  // the three heroic buttons; otherwise the "N/A" box
    bool buttonsEnabled = true;
    bool attackOverlays = false;  // cooldown hourglasses over the attack buttons
    bool heroicOverlays = false;  // and over the heroic buttons
    std::string hourglass;
};

struct DungeonHover {
    bool visible = false;
    int control = 0;  // the DungeonControl whose text shows; 0 = none
    std::string text;
};

struct DungeonView {
    // Grid: cell pictures [(y - 1) * 7 + (x - 1)], empty = hidden.
    std::array<std::string, kRoomCells> cells{};
    std::array<DoorHalves, kRoomCells> doorsNorth{};  // the door north of room (x, y)
    std::array<DoorHalves, kRoomCells> doorsEast{};   // the door east of room (x, y)
    int heroX = 0;
    int heroY = 0;
    std::array<bool, 4> moveFields{};  // north, east, south, west
    HeroPanelView panel;
    FightView fight;
    DungeonHover hover;
    bool screenHidden = false;  // hidden while the first floor is drawn

    // Fight clocks and flashes.
    int32_t cooldown = 0;
    int32_t opponentFlash = 0;  // flash ticks left: red, normal, red, normal
    bool heroFlash = false;     // the portrait shows the struck hero
    bool fightPaused = false;
    std::array<bool, 4> pausedTimers{};  // which fight clocks a pause stopped

    static constexpr std::size_t Cell(int x, int y) {
        return static_cast<std::size_t>((y - 1) * kRoomColumns + (x - 1));
    }
};

}  // namespace varnholt
