/*
 * Decides what a lord finds under the token themes, sends an army entering a theme site to that
 * site's rule, and supplies the helpers those rules share. A find starts in RollTokenThemeFind,
 * which settles who is searching, makes one draw and compares it with the theme's chance. A hit
 * raises the lord's theme counter, the state that connects finds with the limits set on them. The
 * bow is also a real item, kept in item record 0, which FillBow must write before the item is
 * handed out.
 */
#include "events/theme_tokens.h"

#include <algorithm>

#include "context/dialogs.h"
#include "context/game.h"
#include "hero/items.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kHumanFindBound = 100;
constexpr int32_t kBossMonsterLevel = 10;
constexpr int32_t kBossHeroLevel = 8;
// The chances are compared with a draw whose bound is 100 for a human and comes from
// FindChanceBound for a computer lord, so the same chance is worth less against a larger bound.
constexpr int32_t kEggChance = 10;      // scenario 1
constexpr int32_t kVialChance = 25;     // scenario 6, computer lords
constexpr int32_t kBowChance = 10;      // scenario 7
constexpr int32_t kBreedEggChance = 5;  // scenario 8
// Values of an item's rarity field. DwarvenItemWeight gives any other value its default weight.
constexpr int32_t kEpic = 1;
constexpr int32_t kRare = 2;
constexpr int32_t kCommon = 3;

struct FindMessage {
    const char* picture;
    const char* title;
    const char* text;
};

constexpr FindMessage kPassEgg{"m1_dragoneggs.jpg", "Dragon eggs!",
                               "On the ground you find one of the stolen dragon eggs. You need five to calm the dragon "
                               "and take the pass through the mountains."};
constexpr FindMessage kBloodVial{"m1_blood.jpg", "Blood vials!",
                                 "You have found a blood vial! Bring it to one of the Cauldrons Of Doom!"};
constexpr FindMessage kAltarEgg{"m1_dragoneggs.jpg", "Dragon eggs!",
                                "You have found a dragon egg. You can use it to breed mighty dragons for your army."};
constexpr FindMessage kRemains{"m1_blood.jpg", "Vial!",
                               "You have found a small vial with the remains of a Lord Of The Pit."};

constexpr const char* kBowName = "\"Bow Of Tir Elgire\"";
constexpr const char* kBowFoundByEnemy =
    "Oh no! One of your enemies has found the mighty bow and can command the elves!";
constexpr const char* kBowFound = "You have found the holy bow of the elves! You can now command the elves!";

// The dwarves' scenario is a token theme too but is left out, so no draw is made for it.
bool HasFinds(int32_t scenario) {
    switch (scenario) {
    case kDragonPassScenario:
    case kCauldronScenario:
    case kElvesScenario:
    case kDarkAltarScenario:
    case kGateScenario: return true;
    default: return false;
    }
}

// A token found: the human sees it, then the theme counter grows.
void FindToken(Game& game, int l, const FindMessage& message) {
    if (IsHumanLord(game.world, l)) ShowPictureMessage(game, message.picture, message.title, message.text);
    game.world.lords[l][lord::kThemeCounter] += 1;
}

// Checks all lords, not just the finder, so the bow is not found again while some hero carries it.
bool AnyHeroCarriesBow(const World& w) {
    for (int l = 1; l <= kLordCount; ++l)
        if (CarriesBow(w, l)) return true;
    return false;
}

void FindBow(Game& game, int l) {
    World& w = game.world;
    // Item 0 must hold the bow before ItemFound is given its number below.
    FillBow(w);
    if (IsComputerLord(w, l)) {
        w.lords[l][lord::kThemeCounter] += 1;
        ShowPictureMessage(game, FactionLogoName(l), kBowName, kBowFoundByEnemy);
        return;
    }
    ShowPictureMessage(game, "m1_bow_demon.jpg", kBowName, kBowFound);
    w.heroLord = l;
    ItemFound(game, l, kBowItem);
    w.lords[l][lord::kThemeCounter] += 1;
}

// The item's share in the dwarves' draw, where 0 means it cannot be crafted. The level must match
// the hero's exactly. Rare items count 200, epic and common ones 0, and other rarities 50, so a
// rare item is four times as likely as one of those.
int32_t DwarvenItemWeight(const Record& item, int32_t heroLevel) {
    if (item[item::kPresent] <= 0 || item[item::kLevel] != heroLevel) return 0;
    switch (item[item::kRarity]) {
    case kEpic: return 0;
    case kRare: return 200;
    case kCommon: return 0;
    default: return 50;
    }
}

}  // namespace

// IsLord is tested first, so a number outside the lord range gives false instead of reading past
// the records. IsHumanLord works the same way, and both are false for a lord with another
// controller value.
bool IsComputerLord(const World& world, int l) {
    return World::IsLord(l) && world.lords[l][lord::kController] == lord::kComputer;
}

bool IsHumanLord(const World& world, int l) {
    return World::IsLord(l) && world.lords[l][lord::kController] == lord::kHuman;
}

// A larger bound makes a hit rarer, so harder computer lords find more. Difficulties 0 and 1 give
// 250, 2 gives 200, and from 3 on each step takes off 10: difficulty 7 gives 190 - 40 = 150.
int32_t FindChanceBound(int32_t difficulty) {
    if (difficulty < 0 || difficulty > 12) return kHumanFindBound;
    if (difficulty <= 1) return 250;
    if (difficulty == 2) return 200;
    return 190 - (difficulty - 3) * 10;  // 3: 190 down to 12: 100
}

// The tests run from the top band down and the first match wins, so their order matters. Skill 20
// yields 2, 21 yields 3 and 100 yields 16. Below 10, negative values included, the yield is 1.
int32_t MiningGain(int32_t skill) {
    if (skill >= kTopMiningSkill) return 16;
    if (skill >= 81) return 8;
    if (skill >= 61) return 6;
    if (skill >= 41) return 4;
    if (skill >= 21) return 3;
    if (skill >= 10) return 2;
    return 1;
}

// Writes only constants, so filling the record again gives the same bow.
void FillBow(World& world) {
    Record& bow = world.items[kBowItem];
    bow[item::kPresent] = 1;
    bow[item::kKind] = 2;
    bow[item::kLevel] = 10;
    bow[item::kRarity] = 1;
    bow[item::kPrice] = 4000;
    bow[item::kHitQuality] = 0;
    bow[item::kDamageQuality] = 4;
    bow[item::kHealthQuality] = 0;
    bow[item::kHealQuality] = 0;
    world.itemTexts.set(kBowItem, item::kNameText, kBowName);
    world.itemTexts.set(kBowItem, 2, " ");
    world.itemTexts.set(kBowItem, item::kPictureText, "m1_bow_demon");
    world.itemTexts.set(kBowItem, item::kShortNameText, "Weapon");
}

bool CarriesBow(const World& world, int l) {
    if (!World::IsLord(l)) return false;
    const auto& pack = world.backpacks[static_cast<std::size_t>(l)];
    for (int slot = 1; slot <= backpack::kSlots; ++slot) {
        const Record& r = pack[backpack::kFirstSlotRecord + slot];
        // The occupied test is essential: the bow is item 0, so an empty slot whose item field is
        // 0 would otherwise pass for the bow.
        if (r[backpack::kOccupied] > 0 && r[backpack::kItem] == kBowItem) return true;
    }
    return false;
}

// A weighted draw in two passes: the first adds up the weights, the second walks the same items
// until the running sum reaches the draw. With weights 200, 50 and 200, a draw of 230 passes 200
// and stops at 250, the second item. Both loops start at 1, so the bow in record 0 is never
// crafted.
int DwarvenItem(Game& game, int32_t heroLevel) {
    const World& w = game.world;
    int64_t total = 0;
    for (int n = 1; n <= kItemCount; ++n) total += DwarvenItemWeight(w.items[n], heroLevel);
    // Without a fitting item there is nothing to draw from, and item 1 is returned before Random
    // is called with a bound of 0.
    if (total == 0) return 1;
    // The sum is kept in 64 bits and capped before the cast, because Random takes a 32-bit bound.
    const int32_t r = game.Random(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX))) + 1;
    int64_t sum = 0;
    for (int n = 1; n <= kItemCount; ++n) {
        const int32_t weight = DwarvenItemWeight(w.items[n], heroLevel);
        sum += weight;
        if (weight > 0 && sum >= r) return n;
    }
    return 1;
}

int AskSiteDialog(Game& game, Dialog kind, const std::string& picture, const std::string& title,
                  const std::string& text, const std::vector<std::string>& buttons, int disabled, int alsoDisabled) {
    DialogRequest request{kind, picture, title, text, buttons};
    request.disabledButton = disabled;
    request.alsoDisabledButton = alsoDisabled;
    const int answer = game.port.ShowDialog(request);
    // An answer naming a disabled button becomes 0, so callers need not test for it: with button 2
    // disabled, answer 2 returns 0 and answer 1 returns 1.
    return answer != 0 && (answer == disabled || answer == alsoDisabled) ? 0 : answer;
}

void EndTurnAtSite(Game& game) {
    World& w = game.world;
    if (World::IsLord(w.currentLord)) w.armies[w.currentLord][army::kMovesLeft] = 0;
}

// The site and the current lord are checked before any record is read. Theme sites have negative
// kinds whose meaning depends on the scenario: -2 is a mine for the dwarves but a cauldron in the
// cauldron scenario. A kind the scenario does not list does nothing.
void EnterTokenThemeSite(Game& game, int site) {
    World& w = game.world;
    if (site < 1 || site > kSiteCount || !World::IsLord(w.currentLord)) return;
    const int32_t kind = w.sites[site][site::kKind];
    switch (ScenarioNumber(w)) {
    case kDragonPassScenario:
        if (kind == -1) EnterDragonPass(game, site);
        break;
    case kDwarvesScenario:
        if (kind == -1) EnterDwarvenVillage(game, site);
        else if (kind == -2 || kind == -3) EnterDwarvenMine(game, site);
        break;
    case kCauldronScenario:
        if (kind >= -3 && kind <= -1) EnterCauldron(game, site);
        break;
    case kElvesScenario:
        if (kind == -1) EnterElvishRiver(game, site);
        break;
    case kDarkAltarScenario:
        if (kind == -1) EnterDarkAltar(game, site);
        break;
    case kGateScenario:
        if (kind == -1) EnterGateOfHell(game, site);
        break;
    default: break;
    }
}

void RollTokenThemeFind(Game& game, int l) {
    World& w = game.world;
    const int32_t scenario = ScenarioNumber(w);
    if (!HasFinds(scenario)) return;
    const bool computer = IsComputerLord(w, l);
    // A lord who is neither human nor computer finds nothing and uses up no draw.
    if (!computer && !IsHumanLord(w, l)) return;
    Record& finder = w.lords[l];
    // A boss: the human's hero has just slain a level-10 monster; a computer lord's hero is at the top level.
    const bool boss = computer ? finder[lord::kHeroLevel] == kBossHeroLevel
                               : w.monsters.get(w.opponent()[opponent::kMonster], monster::kLevel) == kBossMonsterLevel;
    // Drawn once for every theme with finds, even where the result is not used, as at the gate,
    // where a boss alone decides.
    const int32_t r = game.Random(computer ? FindChanceBound(finder[lord::kDifficulty]) : kHumanFindBound);
    switch (scenario) {
    case kDragonPassScenario:
        // The counter limits the eggs: at four another can be found, at five no more.
        if (finder[lord::kThemeCounter] < kEggsForTheDragon && r <= kEggChance) FindToken(game, l, kPassEgg);
        break;
    case kCauldronScenario:
        // A human gets a vial for each boss without luck, while a computer lord must also draw 25
        // or less.
        if (boss && (!computer || r <= kVialChance)) FindToken(game, l, kBloodVial);
        break;
    case kElvesScenario:
        if (boss && !AnyHeroCarriesBow(w) && r <= kBowChance) FindBow(game, l);
        break;
    case kDarkAltarScenario:
        if (r <= kBreedEggChance) FindToken(game, l, kAltarEgg);
        break;
    case kGateScenario:
        if (boss) FindToken(game, l, kRemains);
        break;
    default: break;
    }
}

}  // namespace varnholt
