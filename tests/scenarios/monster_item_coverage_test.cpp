// The shipped monster and item files must give the dungeon something to draw at every level it
// asks for: rooms take monsters of the hero's level and one either side (levels 0..9), bosses and
// the arena two above (up to 10); treasure takes items of levels 1..10, the city guilds and the
// boss room only Rare ones, the demons' bargain an Epic of levels 2..9. Whatever a level lacks
// shows up in play as empty rooms, missing bosses or a guild with nothing to sell.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "files/scenario_files.h"
#include "world/properties.h"
#include "world/world.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;

enum class Holds { Monsters, Items };

struct ShippedFile {
    const char* name;
    Holds holds;
};

// Names the case in test listings.
void PrintTo(const ShippedFile& file, std::ostream* out) { *out << file.name; }

// The shared monster and item files that the built-in scenarios name.
constexpr ShippedFile kShippedFiles[] = {
    {"beasts", Holds::Monsters}, {"orcs", Holds::Monsters}, {"undead", Holds::Monsters},
    {"demons", Holds::Monsters}, {"armoury", Holds::Items},
};

constexpr int kLowestMonsterLevel = 0, kHighestMonsterLevel = 10;
constexpr int kMonstersPerLevel = 4;
constexpr int kLowestItemLevel = 1, kHighestItemLevel = 10;
constexpr int kEpic = 1, kRare = 2, kCommon = 3;
constexpr int kTutorialFirstItem = 1, kTutorialPotion = 132;
constexpr std::size_t kLongestShortName = 14;  // what fits under a backpack slot

bool IsPotion(const Record& it) {
    return it[item::kKind] >= 3 && it[item::kHitQuality] == 0 && it[item::kHealQuality] >= 1;
}

int QualitySum(const Record& it) {
    return it[item::kHitQuality] + it[item::kDamageQuality] + it[item::kHealthQuality] + it[item::kHealQuality];
}

std::set<int> Range(int from, int to) {
    std::set<int> values;
    for (int v = from; v <= to; ++v) values.insert(v);
    return values;
}

void CheckMonsters(const World& world) {
    std::map<int, int> perLevel;
    std::set<int> kinds, classes, voices;
    for (int m = 1; m <= kMonsterCount; ++m) {
        const Record& mon = world.monsters[m];
        if (mon[monster::kPresent] <= 0) continue;
        SCOPED_TRACE("monster " + std::to_string(m));
        EXPECT_GE(mon[monster::kLevel], kLowestMonsterLevel);
        EXPECT_LE(mon[monster::kLevel], kHighestMonsterLevel);
        EXPECT_FALSE(world.monsterTexts.get(m, monster::kNameText).empty());
        EXPECT_FALSE(world.monsterTexts.get(m, monster::kPictureText).empty());
        EXPECT_EQ(mon[monster::kDuelOpponent], 0) << "a room monster that cannot be fled from";
        ++perLevel[mon[monster::kLevel]];
        kinds.insert(mon[monster::kKind]);
        classes.insert(mon[monster::kEncounterClass]);
        voices.insert(mon[monster::kVoice]);
    }
    for (int level = kLowestMonsterLevel; level <= kHighestMonsterLevel; ++level)
        EXPECT_GE(perLevel[level], kMonstersPerLevel) << "monsters of level " << level;
    EXPECT_EQ(kinds, Range(0, 3)) << "kinds: plain, tough, strong, weak";
    EXPECT_EQ(classes, Range(1, 3)) << "encounter classes: rare, usual, common";
    EXPECT_EQ(voices, Range(0, 6)) << "voices: two human, five ghostly";
}

void CheckItems(const World& world) {
    std::map<int, std::set<int>> kindsAt, raritiesAt;
    std::map<std::pair<int, int>, std::pair<int, int>> qualityAt;  // (level, rarity) -> (sum, count)
    std::set<int> healQualities;
    for (int i = 1; i <= kItemCount; ++i) {
        const Record& it = world.items[i];
        if (it[item::kPresent] <= 0) continue;
        SCOPED_TRACE("item " + std::to_string(i) + " " + world.itemTexts.get(i, item::kNameText));
        const int level = it[item::kLevel], rarity = it[item::kRarity];
        EXPECT_GE(level, kLowestItemLevel);
        EXPECT_LE(level, kHighestItemLevel);
        EXPECT_GE(it[item::kKind], 1);
        EXPECT_LE(it[item::kKind], 3);
        EXPECT_GE(rarity, kEpic);
        EXPECT_LE(rarity, kCommon);
        for (int q : {item::kHitQuality, item::kDamageQuality, item::kHealthQuality, item::kHealQuality}) {
            EXPECT_GE(it[q], 0);
            EXPECT_LE(it[q], 4);
        }
        EXPECT_FALSE(world.itemTexts.get(i, item::kNameText).empty());
        EXPECT_FALSE(world.itemTexts.get(i, item::kPictureText).empty());
        const std::string& shortName = world.itemTexts.get(i, item::kShortNameText);
        EXPECT_FALSE(shortName.empty());
        EXPECT_LE(shortName.size(), kLongestShortName) << shortName;
        kindsAt[level].insert(it[item::kKind]);
        raritiesAt[level].insert(rarity);
        auto& [sum, count] = qualityAt[{level, rarity}];
        sum += QualitySum(it);
        ++count;
        if (IsPotion(it)) healQualities.insert(it[item::kHealQuality]);
    }
    for (int level = kLowestItemLevel; level <= kHighestItemLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(kindsAt[level], Range(1, 3)) << "primary weapons, secondary weapons and other items";
        EXPECT_EQ(raritiesAt[level], Range(kEpic, kCommon)) << "Epic, Rare and Common";
    }
    EXPECT_EQ(healQualities, Range(1, 4)) << "potions of every heal quality";

    // Rarer items are stronger at the same level, and no rarity grows weaker with the level.
    // Means are compared as cross products: sum1 / n1 < sum2 / n2.
    auto mean = [&](int level, int rarity) { return qualityAt.at({level, rarity}); };
    auto less = [](std::pair<int, int> a, std::pair<int, int> b) { return a.first * b.second < b.first * a.second; };
    for (int level = kLowestItemLevel; level <= kHighestItemLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_TRUE(less(mean(level, kCommon), mean(level, kRare))) << "Common is not weaker than Rare";
        EXPECT_TRUE(less(mean(level, kRare), mean(level, kEpic))) << "Rare is not weaker than Epic";
        if (level == kLowestItemLevel) continue;
        for (int rarity : {kEpic, kRare, kCommon})
            EXPECT_FALSE(less(mean(level, rarity), mean(level - 1, rarity))) << "rarity " << rarity << " weakens";
    }

    // The tutorial hands out item 1 as a weak first find and item 132 as a healing potion.
    const Record& first = world.items[kTutorialFirstItem];
    EXPECT_GT(first[item::kPresent], 0);
    EXPECT_EQ(first[item::kLevel], 1);
    EXPECT_EQ(first[item::kRarity], kCommon);
    EXPECT_LE(QualitySum(first), 2);
    EXPECT_GT(world.items[kTutorialPotion][item::kPresent], 0);
    EXPECT_TRUE(IsPotion(world.items[kTutorialPotion]));
}

class ShippedMonsterAndItemFiles : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedMonsterAndItemFiles, CoverEveryLevelTheDungeonDrawsFrom) {
    const ShippedFile& file = GetParam();
    const bool monsters = file.holds == Holds::Monsters;
    const fs::path path =
        fs::path(VARNHOLT_DATA_DIR) / (std::string(file.name) + (monsters ? kMonsterExtension : kItemExtension));
    auto world = std::make_unique<World>();
    const std::string error = monsters ? ReadMonsterFileInto(path, *world) : ReadItemFileInto(path, *world);
    ASSERT_EQ(error, "");
    if (monsters) CheckMonsters(*world);
    else CheckItems(*world);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMonsterAndItemFiles, ::testing::ValuesIn(kShippedFiles),
                         [](const ::testing::TestParamInfo<ShippedFile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace varnholt
