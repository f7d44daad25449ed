#pragma once
// What the tutorial shows on the screens it guides: the screen of the current step, its panel, the
// pointer and where they stand. The rules fill it; every hosting screen draws it when it is its own.

#include <string>

namespace varnholt {

enum class TutorialScreen {
    None,
    SelectMap,   // ScenarioChoiceScreen
    ShowMap,     // LordChoiceScreen
    Difficulty,  // DifficultyScreen
    Campaign,    // CampaignScreen
    Buildings,   // BuildingsScreen
    HireTroops,  // HireTroopsScreen
    Dungeon,     // DungeonScreen
    ItemFound,   // ItemTreasureScreen
    City,        // CityScreen
};

enum class TutorialPanel {
    None,          // the pointer alone, or nothing
    Do,            // TutorialPanel1: heading, text, instruction, "Hide" and "Exit"
    Look,          // TutorialPanel3: heading, text, "Do not click! Just look...", "To continue click here"
    ItemKinds,     // the dungeon's TutorialPanel4: the three kinds of items, "Continue"
    ItemScreen,    // the dungeon's TutorialPanel5: how an item screen reads, "Continue"
    BattleOrders,  // the campaign's TutorialPanel5: the battle orders, "Continue"
};

struct TutorialView {
    TutorialScreen screen = TutorialScreen::None;
    TutorialPanel panel = TutorialPanel::None;
    std::string heading;
    std::string text;
    std::string instruction;
    bool panelHidden = false;  // "Hide" on the do panel: "Show tutorial" stands in its place
    bool panelLow = false;     // the screen's second place, clear of what the step explains
    bool panelPlaced = false;  // false: the screen's own place for the panel
    int panelLeft = 0;         // when placed: relative to the control named by pointerTarget
    int panelTop = 0;
    std::string pointer;         // the pointer picture; empty: no pointer
    std::string pointerTarget;   // object name of the control pointed at on the step's screen
    bool pointerAbove = false;   // above the target, pointing down at it, where its sides are crowded
    bool pointerPlaced = false;  // false: beside the target, on the side the picture asks for
    int pointerLeft = 0;         // when placed: relative to the target control
    int pointerTop = 0;
    bool pointerOn = false;  // the blink phase
};

}  // namespace varnholt
