#pragma once
// The themes built on collected tokens: the dragon pass (scenario 1), the dwarves and their mines (3),
// the cauldrons of doom (6), the elvish river (7), the dark altar (8) and the gate of hell (12).
// The tokens are counted in the lord's theme counter (lord property 81): dragon eggs, dark iron ore,
// blood vials, bows found and remains of Lords Of The Pit.

#include <cstdint>
#include <string>
#include <vector>

#include "context/game.h"

namespace varnholt {

inline constexpr int32_t kDragonPassScenario = 1;
inline constexpr int32_t kDwarvesScenario = 3;
inline constexpr int32_t kCauldronScenario = 6;
inline constexpr int32_t kElvesScenario = 7;
inline constexpr int32_t kDarkAltarScenario = 8;
inline constexpr int32_t kGateScenario = 12;

inline constexpr int32_t kDwarfServiceGold = 500;
inline constexpr int32_t kDwarfServiceIron = 20;
inline constexpr int32_t kSiteClosedTurns = 15;
inline constexpr int32_t kMineClosedTurns = 6;
inline constexpr int32_t kTokenServiceHonor = 10;  // cauldron, river and altar
inline constexpr int32_t kTopMiningSkill = 100;
inline constexpr int32_t kEggsForTheDragon = 5;
inline constexpr int32_t kRemainsForTheGate = 6;
inline constexpr int32_t kDragonHoard = 10000;
inline constexpr int kBowItem = 0;

inline constexpr const char* kNotEnoughHonor = "You do not have enough honor!";
inline constexpr const char* kNotEnoughGold = "You do not have enough gold!";

// The current lord's army has entered the token theme site `site`.
void EnterTokenThemeSite(Game& game, int site);
// One roll for a theme find (dragon eggs, blood vials, the bow, remains) for lord `lord`.
void RollTokenThemeFind(Game& game, int lord);

// The site rules, each for the current lord's army on the site's field.
void EnterDragonPass(Game& game, int site);
void EnterDwarvenVillage(Game& game, int site);
void EnterDwarvenMine(Game& game, int site);
void EnterCauldron(Game& game, int site);
void EnterElvishRiver(Game& game, int site);
void EnterDarkAltar(Game& game, int site);
void EnterGateOfHell(Game& game, int site);

// Pieces the token themes share.

bool IsComputerLord(const World& world, int lord);
bool IsHumanLord(const World& world, int lord);
// The bound of a computer lord's find draw by its difficulty (250 for the easiest, 100 for the
// hardest); outside 0..12 the same 100 a human draws against.
int32_t FindChanceBound(int32_t difficulty);
// Ore one visit to a dwarven mine yields at mining skill `skill`.
int32_t MiningGain(int32_t skill);
// Fills item 0 of the item table as the elves' holy bow.
void FillBow(World& world);
// Whether lord `lord`'s hero has the bow (item 0) in one of the five backpack slots.
bool CarriesBow(const World& world, int lord);
// The magic item the dwarves craft for a hero of `heroLevel`; item 1 when none fits.
int DwarvenItem(Game& game, int32_t heroLevel);
// A message dialog whose buttons `disabled` and `alsoDisabled` (1-based, 0 none) cannot be pressed.
// Returns the button pressed, or 0 when the answer named a disabled button.
int AskSiteDialog(Game& game, Dialog kind, const std::string& picture, const std::string& title,
                  const std::string& text, const std::vector<std::string>& buttons, int disabled = 0,
                  int alsoDisabled = 0);
// The rule has used up the lord's turn: its remaining moves are spent, so the campaign hands the
// turn on once the field entry is done.
void EndTurnAtSite(Game& game);

}  // namespace varnholt
