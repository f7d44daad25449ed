/*
 * Gives the editor one way to read, write and name values in the different records of a scenario.
 * A RecordRef says which record is meant, by its kind plus a position or number, and an index
 * picks the value in it. FirstIndex and LastIndex give the range to list, ReadValue and WriteValue
 * reach the numbers, and ReadText and WriteText the module's texts. References outside the valid
 * range are tolerated: reads give 0 or an empty text and writes do nothing.
 */
#include "editor/model/record_access.h"

#include "world/properties.h"

namespace varnholt::editor {
namespace {

// Pairs an index with the label shown for it. The tables need no particular order and may leave
// indices out, because Find compares each entry.
struct Name {
    int index;
    const char* text;
};

// Values a new game sets whatever the map says are named so, to spare the author a surprise.
constexpr Name kLordNames[] = {
    {lord::kInPlay, "in play"},
    {lord::kGold, "gold (a new game sets 1000)"},
    {lord::kHonor, "honor"},
    {lord::kWood, "wood"},
    {lord::kIron, "iron"},
    {lord::kStone, "stone"},
    {lord::kGems, "gems"},
    {lord::kCastleRange, "castle range (a new game sets 5)"},
    {lord::kCastleX, "castle x"},
    {lord::kCastleY, "castle y"},
    {lord::kController, "controller (set by the lord choice)"},
    {lord::kHeroLevel, "hero level (a new game sets 1)"},
    {lord::kDifficulty, "difficulty (set by the difficulty choice)"},
    {lord::kComputerStrategy, "computer strategy"},
    {lord::kBuildingGoal, "building goal"},
    {lord::kBarracks, "barracks"},
    {lord::kWalls, "walls"},
    {lord::kKeep, "keep"},
    {lord::kBowmaker, "bowmaker"},
    {lord::kTreasury, "treasury"},
    {lord::kStables, "stables"},
    {lord::kScoutCamp, "scout camp"},
    {lord::kWorkshop, "workshop"},
    {lord::kGuildhouse, "guildhouse"},
    {lord::kThemeCounter, "theme counter"},
    {lord::kDarkIronIngots, "dark iron ingots"},
    {lord::kMiningSkill, "mining skill"},
    {lord::kEnemyWarningShown, "enemy warning shown"},
    {lord::kLowHealthWarningShown, "low health warning shown"},
    {lord::kPortalNoticeShown, "portal notice shown"},
    {lord::kVoodooDoll, "voodoo doll"},
    {lord::kMagicDust, "magic dust"},
    {lord::kEvilTalisman, "evil talisman"},
    {lord::kSoulSacrifice, "soul sacrifice"},
};

// Prices, stocks, garrison and items each occupy a run of neighbouring indices, counted from a
// kFirst constant. Prices and stocks both run wood, iron, stone, gems, so a label's offset must
// match its resource.
constexpr Name kSiteNames[] = {
    {site::kActive, "active"},
    {site::kKind, "kind"},
    {site::kX, "x"},
    {site::kY, "y"},
    {site::kTimer, "timer"},
    {site::kOwner, "owner (lord 1..4, 0 nobody)"},
    {site::kStoredTaxes, "stored taxes"},
    {site::kCityLevel, "city level"},
    {site::kFirstPrice, "price of wood"},
    {site::kFirstPrice + 1, "price of iron"},
    {site::kFirstPrice + 2, "price of stone"},
    {site::kFirstPrice + 3, "price of gems"},
    {site::kFirstStock, "stock of wood"},
    {site::kFirstStock + 1, "stock of iron"},
    {site::kFirstStock + 2, "stock of stone"},
    {site::kFirstStock + 3, "stock of gems"},
    {site::kFirstGarrison, "garrison soldiers"},
    {site::kFirstGarrison + 1, "garrison knights"},
    {site::kFirstGarrison + 2, "garrison archers"},
    {site::kFirstGarrison + 3, "garrison catapults"},
    {site::kFirstItemForSale, "item for sale 1"},
    {site::kFirstItemForSale + 1, "item for sale 2"},
    {site::kFirstItemForSale + 2, "item for sale 3"},
};

constexpr Name kFieldNames[] = {
    {field::kTerrainClass, "terrain class (1 enterable, 0 not, below 0 not drawn)"},
    {field::kOwner, "owner (lord 1..4, 0 nobody)"},
    {field::kTileCode, "tile code (its picture)"},
};

// Only setting 2 has a name; for the others ValueName returns null.
constexpr Name kSettingNames[] = {{2, "scenario number: the theme 1..13"}};
constexpr Name kModuleValueNames[] = {{0, "loaded flag (the game sets it)"}};
// These indices refer to the module's texts, not its values, so 0 here and 0 in kModuleValueNames
// are different things.
constexpr Name kModuleTextNames[] = {
    {kModuleTitle, "title"},
    {kModuleDescription, "description"},
    {kModuleMapName, "map file (the scenario's name when saved)"},
    {kModuleMonsterName, "monster file"},
    {kModuleItemName, "item file"},
};

// N is deduced from the array, so a table can grow without a separate length to keep in step. The
// result is null when the index has no entry.
template <std::size_t N>
const char* Find(const Name (&names)[N], int index) {
    for (const Name& n : names)
        if (n.index == index) return n.text;
    return nullptr;
}

// Both ends belong to the range.
bool InRange(RecordKind kind, int index) { return index >= FirstIndex(kind) && index <= LastIndex(kind); }

}  // namespace

// Settings, module values and module texts are plain lists counted from 0. Fields, lords and sites
// are records whose stored values begin at kFirstStoredProperty.
int FirstIndex(RecordKind kind) {
    return kind == RecordKind::ScenarioSettings || kind == RecordKind::ModuleValues || kind == RecordKind::ModuleTexts
               ? 0
               : kFirstStoredProperty;
}

// The lists end one below their size, as they count from 0, while kLastStoredProperty is itself
// the last index. A new kind falls to the default and is treated as a record, so a list needs its
// own case here and in FirstIndex.
int LastIndex(RecordKind kind) {
    switch (kind) {
    case RecordKind::ScenarioSettings:
    case RecordKind::ModuleValues: return kScenarioValues - 1;
    case RecordKind::ModuleTexts: return kModuleTexts - 1;
    default: return kLastStoredProperty;
    }
}

// Two checks protect each access: the index against its kind, then the position or number against
// the map. A result of 0 can therefore mean a stored 0 or a reference to nothing; callers who must
// tell them apart have to check first.
int32_t ReadValue(const ScenarioState& state, const RecordRef& ref, int index) {
    if (!InRange(ref.kind, index)) return 0;
    // Converted only after the range check, since a negative index would become a huge unsigned
    // one.
    const auto i = static_cast<std::size_t>(index);
    switch (ref.kind) {
    case RecordKind::Field: return World::OnMap(ref.x, ref.y) ? state.map.field(ref.x, ref.y)[i] : 0;
    case RecordKind::Lord: return World::IsLord(ref.number) ? state.map.lords[ref.number][i] : 0;
    // Sites are numbered from 1, so 0, which SiteAt returns for no site, reads as 0 here.
    case RecordKind::Site: return ref.number >= 1 && ref.number <= kSiteCount ? state.map.sites[ref.number][i] : 0;
    case RecordKind::ScenarioSettings: return state.map.scenarioSettings[i];
    case RecordKind::ModuleValues: return state.module.values[i];
    // Texts have no number to give; ReadText serves them.
    case RecordKind::ModuleTexts: return 0;
    }
    return 0;
}

// Mirrors ReadValue's checks, so what reads as a reference to nothing is also silently not
// written. The value itself is stored as given: limits such as an owner of 0 to 4 are up to the
// caller.
void WriteValue(ScenarioState& state, const RecordRef& ref, int index, int32_t value) {
    if (!InRange(ref.kind, index)) return;
    const auto i = static_cast<std::size_t>(index);
    switch (ref.kind) {
    case RecordKind::Field:
        if (World::OnMap(ref.x, ref.y)) state.map.field(ref.x, ref.y)[i] = value;
        break;
    case RecordKind::Lord:
        if (World::IsLord(ref.number)) state.map.lords[ref.number][i] = value;
        break;
    case RecordKind::Site:
        if (ref.number >= 1 && ref.number <= kSiteCount) state.map.sites[ref.number][i] = value;
        break;
    // There is one settings list and one module per state, so ref's position and number are
    // ignored here.
    case RecordKind::ScenarioSettings: state.map.scenarioSettings[i] = value; break;
    case RecordKind::ModuleValues: state.module.values[i] = value; break;
    case RecordKind::ModuleTexts: break;
    }
}

// Returns a reference, so the empty text must outlive the call and is static. Otherwise the
// reference points into the state and shows later changes made by WriteText; copy it to keep the
// old text, for instance for an undo.
const std::string& ReadText(const ScenarioState& state, int index) {
    static const std::string empty;
    return index >= 0 && index < kModuleTexts ? state.module.texts[static_cast<std::size_t>(index)] : empty;
}

// The text is taken by value and moved in, so a caller that passes a temporary avoids a copy.
void WriteText(ScenarioState& state, int index, std::string text) {
    if (index >= 0 && index < kModuleTexts) state.module.texts[static_cast<std::size_t>(index)] = std::move(text);
}

// Only looks the index up and does not check it against the kind's range. Null means there is no
// name, so test for it before making a string of the result.
const char* ValueName(RecordKind kind, int index) {
    switch (kind) {
    case RecordKind::Field: return Find(kFieldNames, index);
    case RecordKind::Lord: return Find(kLordNames, index);
    case RecordKind::Site: return Find(kSiteNames, index);
    case RecordKind::ScenarioSettings: return Find(kSettingNames, index);
    case RecordKind::ModuleValues: return Find(kModuleValueNames, index);
    case RecordKind::ModuleTexts: return Find(kModuleTextNames, index);
    }
    return nullptr;
}

// Builds the title from the reference alone, without looking at the state, so it also names
// records that do not exist. A field at x = 3, y = 7 gives "Field (3, 7)".
std::string RecordTitle(const RecordRef& ref) {
    switch (ref.kind) {
    case RecordKind::Field: return "Field (" + std::to_string(ref.x) + ", " + std::to_string(ref.y) + ")";
    case RecordKind::Lord: return "Lord " + std::to_string(ref.number);
    case RecordKind::Site: return "Site " + std::to_string(ref.number);
    case RecordKind::ScenarioSettings: return "Scenario settings";
    case RecordKind::ModuleValues: return "Module values";
    case RecordKind::ModuleTexts: return "Module texts";
    }
    // Reached only if the kind is none of the listed values.
    return {};
}

}  // namespace varnholt::editor
