/*
 * Holds the wording and layout of the guided introduction as one constant table, a row per step,
 * and hands rows out by step number. Entering a step normally copies its row into the view that
 * the screens draw, a continue click reads the row's panel kind to decide whether it may move on,
 * and the castle steps read the row's target name to find the army to draw small. The table never
 * changes at run time, so whatever depends on the state of the game, such as the text after a
 * dungeon run or the pointer on the dungeon grid, is written over the view after the row has been
 * copied.
 */
#include "tutorial/tutorial_steps.h"

#include <array>

namespace varnholt {
namespace {

using S = TutorialScreen;
using P = TutorialPanel;

// Short names keep the rows below readable. Look rows that have a pointer use one of the two view
// pictures. On the dungeon grid the left picture stands in the column to the right of its target:
// for column 6, row 3, DungeonGridPointer gives left 6 * 80 + 22 = 502 and top 2 * 75 + 41 = 191.
constexpr const char* kVL = kTutorialViewLeft;
// The counterpart for a pointer standing left of its target. The grid needs it in column 7, which
// has no column to its right: the pointer then goes to column 6, at left 5 * 80 + 22 = 422.
constexpr const char* kVR = kTutorialViewRight;
// EnterTutorialStep also uses this picture directly, for the difficulty level it points at while
// the campaign step waits for the new game route.
constexpr const char* kCL = kTutorialClickLeft;
// These four names stand for the same constants PlaceOnGrid assigns, so a row aimed at the dungeon
// grid may start with one picture and have it replaced by its mirror image once the target room is
// known.
constexpr const char* kCR = kTutorialClickRight;

// Scenario 1 places the tutorial's targets: red's castle at (8, 7) and the neutral town of site 2.
constexpr const char* kEnemyCastle = "Castle_Player3";
// Target names carry meaning beyond the pointer. CastleLordOf looks for "Castle_Player" followed
// by exactly one character, so "Castle_Player3" (13 + 1 characters) yields lord 3, whose army is
// drawn small if it stands on that castle. "Mission2" does not match and yields 0, which draws an
// army left small by an earlier step whole again. Renaming a castle target therefore also changes
// how armies are drawn.
constexpr const char* kTown = "Mission2";

// The panels' own places, where the screen's places would cover a control: on the scenario selection
// between "Back" and the page button, below the scenarios; on the lord choice over the scenario's
// picture, clear of the lords' rows; on the buildings screen over the castle picture, or, while a
// building's panel stands over the castle, in the lower right corner beside "Back".
constexpr TutorialPanelPlace kBelowScenarios{214, 498, 372, 88};
// The numbers are left, top, width and height, so this panel spans 16 to 212 across and 56 to 238
// down. The rows with a place of their own are all do panels, which Continue does not move on: the
// player has to click the real control, so the panel must not lie over it.
constexpr TutorialPanelPlace kOverScenarioPicture{16, 56, 196, 182};
// The size, 233 by 177, is the one tutorial_script.cpp uses when it places a panel on the dungeon
// grid; the two are separate constants and have to be changed together if the panel's size
// changes.
constexpr TutorialPanelPlace kOverCastle{250, 80, 233, 177};
// Spans 394 to 506 down, well below kOverCastle, which ends at 80 + 177 = 257, so the two places
// on the buildings screen never overlap. It serves the rows shown while a building's panel is
// open, where the player needs that panel's "Build" or the screen's "Back".
constexpr TutorialPanelPlace kBesideBuildingsBack{430, 394, 256, 112};

// A row's position is its step number, and both TutorialHook and TutorialContinue move on by
// adding 1, so row order is playing order. Inserting or removing a row shifts every later step,
// and the step constants must shift with it. Do not take the number from the heading: the fight's
// empty row is 38, so "#38" is row 39 and "#40" is row 41. Too many rows fail to compile, but too
// few silently leave empty ones at the end. A row with an empty pointer text, like "#37", stops
// the blink timer.
constexpr std::array<TutorialStep, kTutorialLastStep + 1> kSteps{{
    // kTutorialWelcomeStep: the welcome panel of the main menu has its own widgets.
    {},
    {S::SelectMap, P::Do, "Tutorial: #1",
     "Here you choose the scenario to play. At first only the first scenario is open; every scenario you win "
     "unlocks the next one.",
     "Click on \"The Dragon Hoard\"", kCL, "Scenario1", false, true, kBelowScenarios},
    {S::ShowMap, P::Do, "Tutorial #2:",
     "On this screen it is possible to change some of the game settings, like which faction you want to play, your "
     "name, etc. We do not need to make any changes.",
     "Click on \"Start the gane\"", kCR, "StartGame", false, false, kOverScenarioPicture},
    {S::Campaign, P::Look, "Tutorial: #3",
     "This is the strategy screen. Here you manage your army, upgrade your castle and explore the realm. To the left "
     "you can see the picture of your hero/lord and his level. The hero level determines his skill && experience.",
     "", kVL, "HeroPicture"},
    {S::Campaign, P::Look, "Tutorial: #4",
     "On the left you find your actions: hire troops, build, the magic portal, options, move and skip turn. Rest the "
     "mouse on one of them for a short hint, or click on it with the right mouse button for a full explanation.",
     "", kVL, "Build", false, true},
    {S::Campaign, P::Look, "Tutorial: #5",
     "At the bottom of the screen you can see the amount of gold you own (you start with 1000), your honor and the "
     "other resources. You will need those to hire soldiers, upgrade your castle and other actions.",
     "", kVL, "Resource1"},
    {S::Campaign, P::Look, "Tutorial: #6",
     "To the right you can see the amount and kinds of troops you have in your army.", "", kVR, "Soldiers"},
    {S::Campaign, P::Look, "Tutorial: #7",
     "The blinking arrow points at your own castle. Your army stands beside it and guards it: whoever beats the "
     "army that guards a castle may storm it.",
     "", kVR, "Castle_Player1"},
    {S::Campaign, P::Look, "Tutorial: #8",
     "Now the blinking arrow is pointing at your enemies castle. You win the game if you move your army on the enemy "
     "castle and win the battle against the defenders.",
     "", kVL, kEnemyCastle},
    {S::Campaign, P::Look, "Tutorial: #9",
     "Before a castle is lost however both lords need to duel each other in a fight to the death on the top of the "
     "castle walls. Another reason to increase your hero level.",
     "", kVL, kEnemyCastle},
    {S::Campaign, P::Do, "Tutorial: #10",
     "Some wood lies to the left of your army. Collect it: click on the coloured rectangles around your army to move "
     "it field by field.",
     "Move your army to the wood.", kCR, "FieldI3"},
    {S::Campaign, P::Do, "Tutorial: #11",
     "Excellent. Now we have gotten some wood. Lets take a look at what we are still missing to build the first "
     "building  - barracks. ",
     "Click on \"Build\"", kCL, "Build", false, true},
    {S::Buildings, P::Do, "Tutorial: #12",
     "On this screen you can upgrade your castle. The first building we need is the \"barrack\". This will make it "
     "possible for you to hire soldiers.",
     "Click on \"Barracks\"", kCL, "Building1", false, false, kOverCastle},
    {S::Buildings, P::Do, "Tutorial: #13",
     "Lets see...you will need 1000 gold, 1 honor, 2 wood and 2 iron. You have already gotten the gold and two wood "
     "resources. Lets go and find the rest!",
     "Click on \"Back\"", kCR, "Back", false, false, kBesideBuildingsBack},
    {S::Campaign, P::Do, "Tutorial: #14",
     "Now we need iron. The blinking arrow marks where some iron lies. Move your army there as you did with the "
     "wood.",
     "Move your army to the iron.", kCL, "FieldH5"},
    {S::Campaign, P::Do, "Tutorial: #15",
     "Perfect. We still need one honor point. You can get honor points by doing honorful deeds including crawling "
     "dungeons. Lets go and find && enter a dungeon!",
     "Move your army to the dungeon.", kCR, "FieldF5"},
    {S::Dungeon, P::Look, "Tutorial: #16",
     "You entered a dungeon. Evil creatures, puzzles and other exciting dangers await you! But lets first explain "
     "the interface to you. The blinking arrow marks your hero.",
     "", kVL, kTutorialDungeonGrid},
    {S::Dungeon, P::Look, "Tutorial: #17",
     "At your right you can find your health status (blue vessel). If your health vessel is empty you are dead or "
     "almost dead. Death is not final. You will be resurrected at your castle and only lose the gold you gathered.",
     "", kVR, "HealthPicture"},
    {S::Dungeon, P::Look, "Tutorial: #18",
     "The golden vessel shows your experience. You gain experience mainly by slaying monsters; when the vessel is "
     "full your hero rises to the next level.",
     "", kVR, "ExperiencePicture"},
    {S::Dungeon, P::Look, "Tutorial: #19",
     "This displays the amount of provisions left. By eating provisions (see the button at the bottom left) you can "
     "regenerate some health.",
     "", kVR, "FoodIcon"},
    {S::Dungeon, P::Look, "Tutorial: #20",
     "A dungeon event ends when you have found and killed the boss monster. The reward will be the chance to get a "
     "valuable treasure and honor points. However you can always \"leave\" the Dungeon.",
     "", kVL, "Leave"},
    {S::Dungeon, P::Look, "Tutorial: #21",
     "Below this bar the game will displays your items. You can take up to five with you. Items can greatly "
     "increase your strength and abilities. Some items need to be used (like heal potions) by clicking on them.",
     "", kVL, "BackpackRow"},
    {S::Dungeon, P::ItemKinds, "Tutorial: #22", kTutorialItemKindsText},
    {S::Dungeon, P::ItemScreen, "Tutorial: #23", kTutorialItemScreenIntro},
    {S::Dungeon, P::Look, "Tutorial: #24",
     "Lets try it out! We will now give you an item. You should NOT sell it, but instead choose \"Keep for "
     "yourself\"."},
    {S::ItemFound, P::None, "", "", "", kCL, "KeepButton"},
    {S::Dungeon, P::ItemScreen, "Tutorial: #26", kTutorialItemScreenAgain},
    {S::Dungeon, P::Look, "Tutorial: #27",
     "Good. You got your first item. Of course its very weak, but it will help you in the coming battles anyway. "
     "Now lets move to something even more exciting...exploring!",
     "", kVL, "BackpackRow"},
    {S::Dungeon, P::Do, "Tutorial: #28",
     "Its time to enter the first new room. You do not know whats behind the door. Lets go and find out!",
     "Click on the marked green rectangle", kCL, kTutorialDungeonGrid},
    {S::Dungeon, P::Look, "Tutorial: #29",
     "This is the combat screen. At the left you can see the enemy you fight against, its health vessel and monster "
     "level.",
     "", kVL, "OpponentPicture", true},
    {S::Dungeon, P::Look, "Tutorial: #30",
     "You have to attack the enemy. The first option is the \"thrust\". The chance to hit is higher, but the damage "
     "dealt is lower.",
     "", kVR, "Thrust", true},
    {S::Dungeon, P::Look, "Tutorial: #31", "\"Slice\" will have an average chance to hit and cause average damage.", "",
     kVR, "Slash", true},
    {S::Dungeon, P::Look, "Tutorial: #32",
     "\"Smash\" will have a lower chance to hit, but will deal a lot more damage.", "", kVR, "Smash", true},
    {S::Dungeon, P::Look, "Tutorial: #33",
     "If you hit the enemy there is a chance that you get a \"heroic special move\". The first one is a very "
     "powerful strike that always hits.",
     "", kVR, "Strike", true},
    {S::Dungeon, P::Look, "Tutorial: #34", "\"Heal\" will restore some of your lost health.", "", kVR, "Heal", true},
    {S::Dungeon, P::Look, "Tutorial: #35", "\"Retreat\" makes it possible for you to flee from a fight.", "", kVR,
     "Retreat", true},
    {S::Dungeon, P::Look, "Tutorial: #36",
     "We have given you a heal potion for tutorial purposes. You can use it if you are low on health by clicking on "
     "it.",
     "", kVL, "BackpackRow", true},
    {S::Dungeon, P::Look, "Tutorial: #37",
     "Now it is up to you to win this fight. The tutorial will continue if this enemy is slain. The combat will be "
     "in real-time so the enemy will strike at you if you hesitate! Time is precious!",
     "", "", "", true},
    // kTutorialFightStep: the fight runs without a panel.
    {},
    {S::Dungeon, P::Look, "Tutorial: #38",
     "Very good! You defeated your first monster! You now know everything you need to know to crawl dungeons. Search "
     "all rooms in this dungeon for the boss monster and kill it. Afterwards this tutorial will continue."},
    // kTutorialRunStep: the player explores.
    {},
    // kTutorialRunEndedStep: the text depends on how the run ended (EndOfRunText).
    {S::Campaign, P::Look, "Tutorial: #40"},
    {S::Campaign, P::Do, "Tutorial: #41", "Lets go and build barracks. With barracks we can hire soldiers!",
     "Click on \"Build\"", kCL, "Build", false, true},
    {S::Buildings, P::Do, "Tutorial: #42",
     "On this screen you can upgrade your castle. The barracks are at the upper left.", "Click on \"Barracks\"", kCL,
     "Building1", false, false, kOverCastle},
    {S::Buildings, P::Do, "Tutorial: #43", "Fine! We got all resources we need, so lets go and build the barracks!",
     "Click on \"Build\"", kCL, "Build", false, false, kBesideBuildingsBack},
    {S::Buildings, P::Do, "Tutorial: #44", "Perfect! Lets leave this menu now and hire some soldiers!",
     "Click on \"Back\"", kCR, "Back", false, false, kOverCastle},
    {S::Campaign, P::Do, "Tutorial: #45",
     "Now we should hire some soldiers. You possibly do not have enough money, so we will give you some additional "
     "gold to speed it up.",
     "Click on \"Hire\"", kCL, "Hire", false, true},
    {S::HireTroops, P::Do, "Tutorial: #46",
     "Please hire at least two additional soldiers. The purpose of soldiers is to be the first line of defense and "
     "take damage. ",
     "Click on \"Hire\"", kCR, "Buy1"},
    {S::HireTroops, P::Do, "Tutorial: #47", "Thats the way to do it! Now lets go and conquer something!",
     "Click on \"Back\"", kCR, "Back"},
    {S::Campaign, P::Do, "Tutorial: #48",
     "Now we will conquer a town. Your own town will open up many new interesting options. Afterwards a menu will pop "
     "up. Please select \"Conquer\" at the top!",
     "Move to the marked town.", kCL, kTown},
    {S::City, P::Do, "Tutorial: #49", "Lets attack them! We need their city!", "Please click on \"Conquer\".", kVR,
     "Attack"},
    {S::Campaign, P::Look, "Tutorial: #50",
     "This is the battle screen. Your army will fight under your command against other armies. At the left you can "
     "see your own faction logo. The health vessel below is used to symbolize the strength of your army.",
     "", kVR, "PlayerLogo", false, true},
    {S::Campaign, P::Look, "Tutorial: #51", "At your right you can see the enemy army and its \"health vessel\".", "",
     kVL, "EnemyLogo"},
    {S::Campaign, P::Look, "Tutorial: #52",
     "If you move your mouse on the picture of the enemy faction logo you will get a display of the exact number of "
     "enemy soldiers. The same works with your faction logo and your army of course.",
     "", kVL, "EnemyLogo"},
    {S::Campaign, P::Look, "Tutorial: #53",
     "The higher your hero level the higher the battle bonus will be. A reason for leveling up fast!", "", kVL,
     "PlayerHeroBonus"},
    {S::Campaign, P::BattleOrders, kTutorialOrdersHeading},
    {S::Campaign, P::Look, "Tutorial: #55",
     "Good. Now you know everything you need to know to fight this battle! Conquer the city, it is almost yours my "
     "Lord! The tutorial will continue after that."},
    {S::Campaign, P::Look, "Tutorial: The End",
     "Great! At cities you can collect taxes or trade. Now it is time to end this tutorial and leave you to explore "
     "the exciting world of Varnholt. Enjoy!"},
}};

}  // namespace

// Used both to show a step and to ask about one, as CastleLordOf and TutorialContinue do, so it
// accepts any number and changes nothing. The reference stays valid for the whole run because both
// possible results have static storage; callers may hold it without copying.
const TutorialStep& TutorialStepAt(int32_t step) {
    // Static because it is returned by reference; an ordinary local would be gone when the caller
    // reads it. It has the same default values as the rows written as {}, so an unknown step reads
    // like a step without a panel of its own.
    static const TutorialStep kNone{};
    // The last step itself is valid, since the table has kTutorialLastStep + 1 rows; the first
    // number refused at the upper end is kTutorialLastStep + 1. Negative numbers have to be caught
    // here, while the value is still signed.
    if (step < 0 || step > kTutorialLastStep) return kNone;
    // Indexing a std::array with [] does no range check, and a step of -1 cast to std::size_t
    // would become a huge index, so this line relies on the test above. Step 0 gives the empty
    // welcome row and step 28 the row headed "#28".
    return kSteps[static_cast<std::size_t>(step)];
}

}  // namespace varnholt
