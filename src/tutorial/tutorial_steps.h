#pragma once
// The tutorial's step table: for every step the screen and panel it shows, the texts, and the pointer
// picture with the control it points at. The transitions and scripted effects are in tutorial_script.h.

#include <cstdint>

#include "core/tutorial_view.h"

namespace varnholt {

inline constexpr int32_t kTutorialLastStep = 57;

inline constexpr const char* kTutorialViewLeft = "tutorialview_left.jpg";
inline constexpr const char* kTutorialViewRight = "tutorialview_right.jpg";
inline constexpr const char* kTutorialClickLeft = "tutorialclick_left.jpg";
inline constexpr const char* kTutorialClickRight = "tutorialclick_right.jpg";

// The pointer's target on the dungeon's room grid, placed by the rule of DungeonPointer.
inline constexpr const char* kTutorialDungeonGrid = "DungeonGrid";

struct TutorialStep {
    TutorialScreen screen = TutorialScreen::None;
    TutorialPanel panel = TutorialPanel::None;
    const char* heading = "";
    const char* text = "";
    const char* instruction = "";
    const char* pointer = "";  // picture; "" for none
    const char* target = "";   // object name of the control pointed at on the step's screen
    bool lowPanel = false;     // the panel takes the screen's second place (the dungeon's fight lessons)
};

// The row of a step; steps outside 0..57 read as an empty row.
const TutorialStep& TutorialStepAt(int32_t step);

// The texts of the panels that are not plain rows of the table.
inline constexpr const char* kTutorialLookLine = "Do not click! Just look...";
inline constexpr const char* kTutorialContinueLine = "To continue click here";
inline constexpr const char* kTutorialItemKindsText =
    "There are three kinds of items. Primary weapons (swords, axes, maces) are your main weapon. Secondary "
    "weapons (shields, daggers) are carried in the other hand. Other items (potions, rings, amulets) help in many "
    "ways. You can carry one primary and one secondary weapon, and at most five items in all.";
inline constexpr const char* kTutorialItemScreenIntro = "If you find an item, it will look similiar to this:";
inline constexpr const char* kTutorialItemScreenAgain = "Maybe you want to take a look at this again?";
inline constexpr const char* kTutorialItemScreenText =
    "The colour of the name shows how rare the item is. Below it stand "
    "its abilities: \"Hit %\" raises your chance to hit, \"Damage\" the damage of your blows, \"Health+\" your "
    "greatest health, and \"Heal\" the health a potion gives back. The item level counts against your hero's "
    "level: a level 3 sword helps a level 1 hero a lot, while a level 1 sword helps a level 3 hero little.";
inline constexpr const char* kTutorialOrdersHeading = "Tutorial: #54";
inline constexpr const char* kTutorialAttackOrder =
    "Attack order: the standard attack. Your melee and range units attack while the fast melee units guard the "
    "army against flanking attacks.";
inline constexpr const char* kTutorialFlankOrder =
    "Flank order: your fast melee units ride around the enemy defenses and attack the enemy range units directly.";
inline constexpr const char* kTutorialDefendOrder =
    "Defend order: your melee and range units defend better against enemy range units but attack worse.";
inline constexpr const char* kTutorialModifyOrder =
    "Modify: change which formation each kind of your troops takes for the three orders.";
inline constexpr const char* kTutorialOrdersHint =
    "Hint: after every order the hourglasses show how long your troops need before they can take the next one.";

}  // namespace varnholt
