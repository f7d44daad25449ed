#pragma once
// The tutorial's step table: for every step the screen and panel it shows, the texts, and the pointer
// picture with the control it points at. The transitions and scripted effects are in tutorial_script.h.

#include <cstdint>

#include "context/tutorial_view.h"

namespace varnholt {

// The steps in order, each named by what it shows or, for a do panel, what it waits for. A step hook
// waits at its step and moves on to the next one when that happens.
inline constexpr int32_t kTutorialWelcomeStep = 0;   // the main menu's own panel
inline constexpr int32_t kTutorialSelectStep = 1;    // waits for the scenario 1 button
inline constexpr int32_t kTutorialStartStep = 2;     // waits for "Start the game"
inline constexpr int32_t kTutorialCampaignStep = 3;  // the new game route reaches the campaign
inline constexpr int32_t kTutorialActionsStep = 4;   // the campaign's actions
inline constexpr int32_t kTutorialResourcesStep = 5;
inline constexpr int32_t kTutorialTroopsStep = 6;
inline constexpr int32_t kTutorialOwnCastleStep = 7;
inline constexpr int32_t kTutorialEnemyCastleStep = 8;
inline constexpr int32_t kTutorialCastleDuelStep = 9;
inline constexpr int32_t kTutorialWoodStep = 10;           // waits for wood collected
inline constexpr int32_t kTutorialBuildStep = 11;          // waits for the campaign's "Build"
inline constexpr int32_t kTutorialBarracksStep = 12;       // waits for the barracks tile
inline constexpr int32_t kTutorialBuildingsBackStep = 13;  // waits for "Back" on the buildings screen
inline constexpr int32_t kTutorialIronStep = 14;           // waits for iron collected
inline constexpr int32_t kTutorialDungeonStep = 15;        // waits for the dungeon's wait screen to close
inline constexpr int32_t kTutorialDungeonHeroStep = 16;    // the pointer marks the hero on the grid
inline constexpr int32_t kTutorialHealthStep = 17;
inline constexpr int32_t kTutorialExperienceStep = 18;
inline constexpr int32_t kTutorialProvisionsStep = 19;
inline constexpr int32_t kTutorialLeaveStep = 20;
inline constexpr int32_t kTutorialBackpackStep = 21;
inline constexpr int32_t kTutorialItemKindsStep = 22;   // the large panel of the item kinds
inline constexpr int32_t kTutorialItemScreenStep = 23;  // the large panel of how an item screen reads
inline constexpr int32_t kTutorialItemOfferStep = 24;   // an item is about to be given
inline constexpr int32_t kTutorialItemStep = 25;        // waits for "Keep for yourself"
inline constexpr int32_t kTutorialItemScreenAgainStep = 26;
inline constexpr int32_t kTutorialFirstItemStep = 27;
inline constexpr int32_t kTutorialFirstRoomStep = 28;     // waits for a fight in the first new room
inline constexpr int32_t kTutorialCombatScreenStep = 29;  // the combat panel's lessons begin
inline constexpr int32_t kTutorialThrustStep = 30;
inline constexpr int32_t kTutorialSlashStep = 31;
inline constexpr int32_t kTutorialSmashStep = 32;
inline constexpr int32_t kTutorialStrikeStep = 33;
inline constexpr int32_t kTutorialHealStep = 34;
inline constexpr int32_t kTutorialRetreatStep = 35;  // the last lesson the fight waits for
inline constexpr int32_t kTutorialPotionStep = 36;   // a heal potion is given
inline constexpr int32_t kTutorialWinFightStep = 37;
inline constexpr int32_t kTutorialFightStep = 38;          // waits for the opponent slain; the hero may not die
inline constexpr int32_t kTutorialFightWonStep = 39;       // from here on a heading names the step before
inline constexpr int32_t kTutorialRunStep = 40;            // waits for the dungeon run to end
inline constexpr int32_t kTutorialRunEndedStep = 41;       // how the run ended, with 2 honor
inline constexpr int32_t kTutorialBuildAgainStep = 42;     // waits for the campaign's "Build"
inline constexpr int32_t kTutorialBarracksAgainStep = 43;  // waits for the barracks tile
inline constexpr int32_t kTutorialBuildBarracksStep = 44;  // resources topped up; waits for "Build"
inline constexpr int32_t kTutorialBarracksBuiltStep = 45;  // waits for "Back" on the buildings screen
inline constexpr int32_t kTutorialHireStep = 46;           // gold topped up; waits for the campaign's "Hire"
inline constexpr int32_t kTutorialSoldierStep = 47;        // soldiers hired until the army holds six
inline constexpr int32_t kTutorialHireBackStep = 48;       // waits for "Back" on the hire screen
inline constexpr int32_t kTutorialTownStep = 49;           // waits for the army to enter a city
inline constexpr int32_t kTutorialConquerStep = 50;        // waits for "Conquer"; the battle starts
inline constexpr int32_t kTutorialBattleScreenStep = 51;   // the battle's explanations begin
inline constexpr int32_t kTutorialEnemyHealthStep = 52;
inline constexpr int32_t kTutorialEnemyLogoStep = 53;
inline constexpr int32_t kTutorialHeroBonusStep = 54;
inline constexpr int32_t kTutorialOrdersStep = 55;  // the battle orders; commands are refused before it
inline constexpr int32_t kTutorialBattleStep = 56;  // waits for the battle to end
inline constexpr int32_t kTutorialLastStep = 57;    // "The End"

inline constexpr const char* kTutorialViewLeft = "tutorialview_left.jpg";
inline constexpr const char* kTutorialViewRight = "tutorialview_right.jpg";
inline constexpr const char* kTutorialClickLeft = "tutorialclick_left.jpg";
inline constexpr const char* kTutorialClickRight = "tutorialclick_right.jpg";

// The pointer's target on the dungeon's room grid, placed by the rule of DungeonPointer.
inline constexpr const char* kTutorialDungeonGrid = "DungeonGrid";

// Where a step's do or look panel stands when none of its screen's places leaves every control in
// view: the top left corner and size in the screen's pixels. A panel lower than usual puts its
// instruction on the row of its buttons. A zero width keeps the screen's places.
struct TutorialPanelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TutorialStep {
    TutorialScreen screen = TutorialScreen::None;
    TutorialPanel panel = TutorialPanel::None;
    const char* heading = "";
    const char* text = "";
    const char* instruction = "";
    const char* pointer = "";   // picture; "" for none
    const char* target = "";    // object name of the control pointed at on the step's screen
    bool lowPanel = false;      // the panel takes the screen's second place (the dungeon's fight lessons)
    bool pointerAbove = false;  // the pointer stands above its target, where its sides are crowded
    TutorialPanelPlace place{};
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
