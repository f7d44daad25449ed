#pragma once
// Named indices into the 102-value property records. An index keeps its meaning in the scenario
// files, the savegames and the rules alike, so these numbers never change.

#include <cstdint>

namespace varnholt {

// Lord record.
namespace lord {
inline constexpr int kInPlay = 1;
inline constexpr int kGold = 2;
inline constexpr int kHonor = 3;
inline constexpr int kWood = 4;
inline constexpr int kIron = 5;
inline constexpr int kStone = 6;
inline constexpr int kGems = 7;
inline constexpr int kCastleRange = 19;
inline constexpr int kCastleX = 20;
inline constexpr int kCastleY = 21;
inline constexpr int kController = 31;
inline constexpr int kHeroLevel = 32;
inline constexpr int kDifficulty = 33;
inline constexpr int kComputerStrategy = 34;
inline constexpr int kBuildingGoal = 35;
inline constexpr int kFirstBuilding = 50;  // buildings 1..9 are properties 50..58
inline constexpr int kBarracks = 50;
inline constexpr int kWalls = 51;
inline constexpr int kKeep = 52;
inline constexpr int kBowmaker = 53;
inline constexpr int kTreasury = 54;
inline constexpr int kStables = 55;
inline constexpr int kScoutCamp = 56;
inline constexpr int kWorkshop = 57;
inline constexpr int kGuildhouse = 58;
inline constexpr int kThemeCounter = 81;
inline constexpr int kDarkIronIngots = 82;
inline constexpr int kMiningSkill = 83;
inline constexpr int kEnemyWarningShown = 85;
inline constexpr int kLowHealthWarningShown = 86;
inline constexpr int kPortalNoticeShown = 87;
inline constexpr int kVoodooDoll = 88;
inline constexpr int kMagicDust = 89;
inline constexpr int kEvilTalisman = 90;
inline constexpr int kSoulSacrifice = 91;

inline constexpr int kHuman = 1;
inline constexpr int kComputer = 2;

// Resource number r (0 honor, 1 wood, 2 iron, 3 stone, 4 gems) is lord property 3 + r.
constexpr int ResourceProperty(int resource) { return kHonor + resource; }
}  // namespace lord

// Army record.
namespace army {
inline constexpr int kInPlay = 1;
inline constexpr int kX = 2;
inline constexpr int kY = 3;
inline constexpr int kMovesLeft = 4;
inline constexpr int kPreviousX = 5;
inline constexpr int kPreviousY = 6;
inline constexpr int kSoldiers = 10;
inline constexpr int kKnights = 11;
inline constexpr int kArchers = 12;
inline constexpr int kCatapults = 13;
inline constexpr int kOtherTroops = 14;
inline constexpr int kOtherUnitType = 24;
inline constexpr int kOtherUnitClass = 25;
}  // namespace army

// Campaign map field record.
namespace field {
inline constexpr int kTerrainClass = 1;
inline constexpr int kOwner = 3;
inline constexpr int kTileCode = 5;
}  // namespace field

// Map site record.
namespace site {
inline constexpr int kActive = 1;
inline constexpr int kKind = 2;
inline constexpr int kX = 3;
inline constexpr int kY = 4;
inline constexpr int kTimer = 5;
inline constexpr int kOwner = 6;
inline constexpr int kStoredTaxes = 7;
inline constexpr int kCityLevel = 8;
inline constexpr int kFirstPrice = 10;        // wood, iron, stone, gems: 10..13
inline constexpr int kFirstStock = 20;        // 20..23
inline constexpr int kFirstGarrison = 30;     // soldiers, knights, archers, catapults: 30..33
inline constexpr int kFirstItemForSale = 40;  // 40..42
}  // namespace site

// Map spawn slot.
namespace spawn {
inline constexpr int kActive = 1;
inline constexpr int kKind = 2;
inline constexpr int kX = 3;
inline constexpr int kY = 4;
inline constexpr int kTurnsLeft = 5;
}  // namespace spawn

// Hero record (sub-record 1 of the hero table).
namespace hero {
inline constexpr int kAlive = 1;
inline constexpr int kColumn = 3;
inline constexpr int kRow = 4;
inline constexpr int kPortrait = 5;
inline constexpr int kExperience = 6;
inline constexpr int kExperienceNeeded = 7;
inline constexpr int kLevel = 8;
inline constexpr int kDungeonGold = 9;
inline constexpr int kRations = 10;
inline constexpr int kChoiceValue = 13;
inline constexpr int kHealth = 20;
inline constexpr int kHitValue = 21;
inline constexpr int kDamage = 22;
inline constexpr int kBaseHealth = 30;
inline constexpr int kHealthBonus = 40;
inline constexpr int kHeroicReady = 55;
inline constexpr int kPreviousColumn = 60;
inline constexpr int kPreviousRow = 61;
}  // namespace hero

// Dungeon room record.
namespace room {
inline constexpr int kExists = 1;
inline constexpr int kType = 2;
inline constexpr int kExplored = 3;
inline constexpr int kDoorNorth = 4;
inline constexpr int kDoorEast = 5;
inline constexpr int kDoorSouth = 6;
inline constexpr int kDoorWest = 7;
inline constexpr int kMonster = 10;
inline constexpr int kEvent = 11;
inline constexpr int kTreasure = 12;
inline constexpr int kStairs = 13;
}  // namespace room

// Monster record.
namespace monster {
inline constexpr int kPresent = 1;
inline constexpr int kLevel = 2;
inline constexpr int kKind = 3;
inline constexpr int kEncounterClass = 4;
inline constexpr int kVoice = 6;
inline constexpr int kDuelOpponent = 8;
inline constexpr int kNameText = 1;
inline constexpr int kPictureText = 2;
}  // namespace monster

// Opponent record (record 1 of the opponent table).
namespace opponent {
inline constexpr int kMonster = 2;
inline constexpr int kHealth = 3;
inline constexpr int kHitValue = 4;
inline constexpr int kDamage = 5;
inline constexpr int kMaxHealth = 13;
inline constexpr int kPictureMonster = 20;
}  // namespace opponent

// Item record.
namespace item {
inline constexpr int kPresent = 1;
inline constexpr int kKind = 2;
inline constexpr int kLevel = 3;
inline constexpr int kRarity = 4;
inline constexpr int kPrice = 5;
inline constexpr int kHitQuality = 10;
inline constexpr int kDamageQuality = 11;
inline constexpr int kHealthQuality = 12;
inline constexpr int kHealQuality = 13;
inline constexpr int kNameText = 1;
inline constexpr int kPictureText = 3;
inline constexpr int kShortNameText = 4;
}  // namespace item

// Backpack record: slots 1..5 are records 8..12; record 7 is the temporary slot of "Use now".
namespace backpack {
inline constexpr int kOccupied = 1;
inline constexpr int kItem = 2;
inline constexpr int kFirstSlotRecord = 7;  // slot s is record 7 + s
inline constexpr int kSlots = 5;
}  // namespace backpack

// Computer path planning list entry.
namespace path_entry {
inline constexpr int kUsed = 1;
inline constexpr int kX = 2;
inline constexpr int kY = 3;
inline constexpr int kCost = 4;
}  // namespace path_entry

// Computer strategy codes (lord property 34).
namespace strategy {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kDefend = 10;  // an enemy army is near the castle: hire against it
inline constexpr int32_t kBuildWalls = 20;
inline constexpr int32_t kBuildBarracks = 25;
inline constexpr int32_t kCounterThreat = 30;  // an enemy army is stronger: hire against it
inline constexpr int32_t kBuildKeep = 40;
inline constexpr int32_t kAttack = 45;  // march on the weakest enemy castle in reach
inline constexpr int32_t kCompleteCastle = 50;
inline constexpr int32_t kBuildBowmaker = 52;
inline constexpr int32_t kBuildStables = 53;
inline constexpr int32_t kHire = 60;
}  // namespace strategy

}  // namespace varnholt
