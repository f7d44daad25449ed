#pragma once
// What the campaign map shows: the picture of every field, the castles, armies, spawn and site icons,
// the move markers and the status panel. The display rules fill it; the campaign screen draws it.

#include <array>
#include <cstdint>
#include <string>

#include "world/world.h"

namespace varnholt {

struct PlacedPicture {
    std::string picture;
    int left = 0;
    int top = 0;
    int size = 50;  // square side in pixels
    bool visible = false;
};

enum class MoveDirection { North, East, South, West };
inline constexpr int kDirections = 4;

struct StatusPanel {
    bool shown = false;  // filled once a human lord's turn came
    int lord = 0;        // the human lord shown, who stays shown through the computer lords' turns
    std::string heroPortrait;
    std::string moveCaption;  // "Move" or "Scout"
    std::string movePicture;
    std::string factionLogo;
    int32_t heroLevel = 0;
    std::array<int32_t, 7> resources{};  // index = lord property - 1 for gold (2) .. gems (7); [0] unused
    std::array<int32_t, 4> troops{};     // soldiers, knights, archers, catapults
    std::string hourglass;
};

struct MapView {
    std::array<std::string, kMapSize * kMapSize> fields{};    // [(y - 1) * 10 + (x - 1)]; empty = not drawn
    std::array<PlacedPicture, kLordCount + 1> castles{};      // lords 1..4
    std::array<PlacedPicture, kLordCount + 1> armies{};       // lords 1..4
    int frontArmy = 0;                                        // the army drawn above the others
    std::array<PlacedPicture, kSpawnSlots + 1> spawnIcons{};  // slots 1..6
    std::array<PlacedPicture, kSiteCount + 1> siteIcons{};    // sites 1..10
    std::array<PlacedPicture, kDirections> markers{};         // N, E, S, W
    StatusPanel status;
    int redraws = 0;  // counts full redraws, so a screen knows when to reload every field

    std::string& field(int x, int y) { return fields[static_cast<std::size_t>((y - 1) * kMapSize + (x - 1))]; }
    const std::string& field(int x, int y) const {
        return fields[static_cast<std::size_t>((y - 1) * kMapSize + (x - 1))];
    }
};

}  // namespace varnholt
