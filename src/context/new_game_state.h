#pragma once
// What the scenario screens show between rule calls: the page of the selection, the custom scenario
// box, the lord choice with its name boxes, and the preview. The rules fill it; the screens show it
// and write back only what the player typed into a box.

#include <array>
#include <cstdint>
#include <string>

namespace varnholt {

// One lord's row on the lord choice: the two name boxes and whether the lord takes part.
struct LordChoiceRow {
    bool inPlay = false;
    std::string faction;
    std::string hero;
};

struct ShowMapState {
    std::string picture;
    std::string title;
    std::string description;
    int32_t themeScenario = 1;   // whose theme information shows
    std::string monsterPicture;  // the dungeon monsters that will be played
    std::string monsterText;
    std::array<LordChoiceRow, 4> lords;  // lords 1..4 at 0..3
    int32_t selectedLord = 1;            // the checked "Play this faction" button
    int32_t pictureLord = 1;             // the lord whose hero picture is "hero1.jpg"
    bool startEnabled = false;
    bool startConfirmed = false;

    LordChoiceRow& row(int lord) { return lords[static_cast<std::size_t>(lord - 1)]; }
    const LordChoiceRow& row(int lord) const { return lords[static_cast<std::size_t>(lord - 1)]; }
};

struct PreviewState {
    std::string picture;
    std::string heading;
    std::string description;
    int32_t scenario = 2;  // whose preview pictures and texts show
};

// A game asked for on the command line (--scenario NAME --difficulty N): it starts without the
// selection, the lord choice and the difficulty screens.
struct ScenarioStart {
    std::string scenario;    // empty: none asked for
    int32_t difficulty = 1;  // level 1..7 of the difficulty screen
};

struct NewGameState {
    int32_t selectPage = 1;  // 1: scenarios 1..12; 2: scenario 13 and the custom box
    std::string customName;  // the custom scenario's edit box
    ShowMapState showMap;
    PreviewState preview;
    bool difficultyChosen = false;  // false after Escape: back to the scenario selection
    ScenarioStart start;
};

}  // namespace varnholt
