#pragma once
// The tutorial's steps as rules: entering a step (its panel, pointer and scripted effects), moving on
// when the player does what a step asks, the continue clicks and the scripted effects. What the rest
// of the game tells the tutorial, and the refusals and protections it answers with, are in
// tutorial_events.h.

#include <array>
#include <cstdint>
#include <string>

#include "context/game.h"
#include "tutorial/tutorial_steps.h"

namespace varnholt {

inline constexpr int kTutorialPointerMs = 1000;

inline constexpr int32_t kTutorialSoldiersWanted = 6;
inline constexpr int kTutorialPotion = 132;  // the heal potion of scenario 1's item table
inline constexpr int kTutorialItem = 1;      // the item given on kTutorialItemStep

inline constexpr const char* kTutorialNotPossible = "Sorry, during the tutorial this is not possible.";
inline constexpr const char* kTutorialFollow = "Sorry, please follow the tutorial (click on \"Continue\")";
inline constexpr const char* kTutorialCommandRefusal = kTutorialFollow;
inline constexpr const char* kTutorialKeepRefusal = "Tutorial: No, please choose \"Keep for yourself\" at this time.";
inline constexpr const char* kTutorialSoldierAgain = "Good! Again please (you need 6 soldier batallions).";
inline constexpr const char* kTutorialTopUp =
    "Have you not followed the instructions of the tutorial? Somehow you do not got enough resources, but we have "
    "given you what you need now.";
inline constexpr const char* kTutorialFightProtection =
    "In this tutorial fight you may not die. To prevent it we healed you to some degree. Try to use a potion by "
    "clicking on it or the \"heal\" heroic action.";
inline constexpr const char* kTutorialHonorEarned =
    "Wonderful! You completed your first dungeon! Now we should build the barracks, hire some soldiers and attack "
    "something - shall we?";
inline constexpr const char* kTutorialHonorDied =
    "Do not worry, you will soon get better. This tutorial has added 2 honor points so we can build barracks, hire "
    "soldiers and attack something.";
inline constexpr const char* kTutorialHonorLeft =
    "You left the dungeon? Well, this way you will not get any honor points. This tutorial has added you 2 honor "
    "points anyway so we can build barracks.";

// Sets the step, runs the scripted effects of entering it and shows its panel and pointer.
void EnterTutorialStep(Game& game, int32_t step);
// A step hook: when the tutorial runs and waits at `step`, the next step begins. True when it did.
bool TutorialHook(Game& game, int32_t step);
// The conquest battle has ended. It normally ends at kTutorialBattleStep; a battle over while its
// explanation panels were still up skips them, so the tutorial never waits for a battle that is gone.
void TutorialBattleEnded(Game& game);
// An army the castle steps drew small beside its castle is drawn whole again (the tutorial ends).
void DrawArmyWhole(Game& game);
// Redraws the tutorial widgets of every screen that hosts them.
void RefreshTutorialDisplays(Game& game);

// The look panel's "To continue click here" and the "Continue" buttons of the large panels.
void TutorialContinue(Game& game);
// "Hide" on a do panel and "Show tutorial": neither changes the step.
void HideTutorialPanel(Game& game);
void ShowTutorialPanel(Game& game);
// The pointer blinks while the tutorial runs; the timer stops itself when it does not.
void OnTutorialPointerTick(Game& game);

// The new game route has reached the campaign screen: kTutorialCampaignStep's panel shows there.
void TutorialReachedCampaign(Game& game);
// A tile of the buildings screen: the barracks (building 1) moves the barracks steps on.
void TutorialBuildingTile(Game& game, int building);
// A soldier was hired for lord l's army: more are asked for until it holds six.
void TutorialSoldierHired(Game& game, int l);

// The spawns the tutorial places for the player, each when its step begins.
struct TutorialSpawn {
    int32_t step;
    int slot;
    int32_t kind;
    int x, y;
};
inline constexpr std::array<TutorialSpawn, 3> kTutorialSpawns{{
    {kTutorialWoodStep, 1, 1, 3, 9},     // wood
    {kTutorialIronStep, 1, 2, 5, 8},     // iron
    {kTutorialDungeonStep, 2, 4, 5, 6},  // a dungeon entrance
}};
// While the tutorial runs, the spawn in `slot` is one it placed (it is still there, of its kind and
// on its field): the player's alone.
bool KeptTutorialSpawn(const Game& game, int slot);

// Scripted effects, used on entering their steps.
void PlaceTutorialSpawn(Game& game, int slot, int32_t kind, int x, int y);
void GiveTutorialPotion(Game& game);
const char* EndOfRunText(int32_t honor, int32_t heroHealth);
void TutorialResourceTopUp(Game& game);
void TutorialGoldTopUp(Game& game);

// The pointer on the dungeon grid for a target room in column c (1..7), row r (1..5), relative to the
// grid: in the column right of the target with the "left" picture, or left of it in column 7.
struct TutorialGridPointer {
    int left = 0;
    int top = 0;
    bool rightPicture = false;
};
TutorialGridPointer DungeonGridPointer(int column, int row);

}  // namespace varnholt
