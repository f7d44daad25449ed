#pragma once
// What the save/load screen shows between clicks: the five rows' descriptions (the player's edits,
// saved or not) and which buttons are enabled. The rules fill it; the screen only draws it.

#include <array>
#include <string>

namespace varnholt {

struct SaveSlotRow {
    std::string description;
    bool loadEnabled = false;  // the slot's number file opens
};

struct SaveScreenState {
    std::array<SaveSlotRow, 5> rows{};  // slots 1..5
    bool saveEnabled = false;           // a game is in progress

    SaveSlotRow& row(int slot) { return rows[static_cast<std::size_t>(slot - 1)]; }
    const SaveSlotRow& row(int slot) const { return rows[static_cast<std::size_t>(slot - 1)]; }
};

}  // namespace varnholt
