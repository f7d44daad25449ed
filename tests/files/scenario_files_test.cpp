/*
 * Writes scenario files record by record from hand-computed positions and checks what the decoders
 * and the loader make of them. Loading takes two steps in a fixed order: ReadModuleFile puts the
 * module's values and texts, including the names of its map, monster and item files, into the
 * world, and ReadScenarioData then reads the files so named. The tests follow the loaded flag
 * through both steps and check that a failed load leaves the earlier map data in place. Failures
 * reach the player as dialogs, which the test port records.
 */
#include "files/scenario_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "context/scenario_loader.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

// A scenario file laid out by hand, record by record, independently of the game's encoder.
struct RecordFile {
    // Records start out as empty texts, which decode as 0 or as an empty string, so a test sets
    // just the records it cares about.
    explicit RecordFile(std::size_t records) : texts(records) {}
    std::vector<std::string> texts;

    // at() throws for a record past the end, so a wrong position stops the test instead of writing
    // outside the file.
    void Set(std::size_t record, const std::string& text) { texts.at(record) = text; }
    void Set(std::size_t record, int32_t value) { texts.at(record) = std::to_string(value); }
    std::string Bytes() const {
        std::string bytes;
        for (const auto& text : texts) {
            // A record has a fixed size: one length byte, the text, then filler. The text must fit
            // in the remaining bytes; a longer one would make the record grow and shift all
            // records after it.
            std::string record(kRecordBytes, '\x7f');  // filler that is not zero must be ignored
            record[0] = static_cast<char>(text.size());
            record.replace(1, text.size(), text);
            bytes += record;
        }
        return bytes;
    }
    void Write(const std::filesystem::path& file) const {
        // Binary mode matters because a length byte of 10 equals a newline, which text mode on
        // Windows would expand to two bytes.
        std::ofstream out(file, std::ios::binary);
        out << Bytes();
    }
};

// A module file has 100 values followed by 10 texts, hence the 100 added to each text index. The
// default monster and item names match the files WriteScenario creates.
RecordFile Module(const std::string& map, const std::string& monsters = "beasts", const std::string& items = "gear") {
    RecordFile module(kModuleFileRecords);
    module.Set(100 + kModuleTitle, "Title of " + map);
    module.Set(100 + kModuleMapName, map);
    module.Set(100 + kModuleMonsterName, monsters);
    module.Set(100 + kModuleItemName, items);
    return module;
}

// Record number of field property p of field (x, y): x outer, y, property inner.
std::size_t FieldRecord(int x, int y, int p) {
    // Coordinates and properties count from 1, records from 0. Field (2, 3), property 5 is (1 * 10
    // + 2) * 100 + 4 = 1204, while its mirror (3, 2) gives 2104. The last one, (10, 10) with
    // property 100, is 9999, just before the site block.
    return static_cast<std::size_t>(((x - 1) * 10 + (y - 1)) * 100 + p - 1);
}
// Each block starts where the one before it ends: 10 x 10 fields of 100 properties fill 10000
// records, sites take 1000, four lords of 100 properties take 400 and the settings 100.
constexpr std::size_t kSiteBlock = 10000;
constexpr std::size_t kLordBlock = 11000;
constexpr std::size_t kSettingBlock = 11400;
constexpr std::size_t kNameBlock = 11500;

// Four lords in play, lord l's castle at (l, l).
RecordFile Map(int32_t scenarioNumber) {
    RecordFile map(kMapFileRecords);
    // Settings are indexed from 0, so no 1 is subtracted here as it is for lord properties. Tests
    // read this number back from scenarioSettings[2] to tell which map is loaded.
    map.Set(kSettingBlock + 2, scenarioNumber);
    for (int l = 1; l <= 4; ++l) {
        // Lord 3, for instance, starts at 11000 + 2 * 100 = 11200. The castles need real
        // coordinates because a map with a playing lord's castle off the map is refused.
        const std::size_t lordRecord = kLordBlock + static_cast<std::size_t>(l - 1) * 100;
        map.Set(lordRecord + lord::kInPlay - 1, 1);
        map.Set(lordRecord + lord::kCastleX - 1, l);
        map.Set(lordRecord + lord::kCastleY - 1, l);
    }
    return map;
}

// The monster and item files have the same names for every scenario, so a second call in the same
// folder overwrites them with equally blank ones.
void WriteScenario(const std::filesystem::path& folder, const std::string& name, int32_t scenarioNumber) {
    Module(name).Write(folder / (name + ".mod"));
    Map(scenarioNumber).Write(folder / (name + ".map"));
    RecordFile(kMonsterFileRecords).Write(folder / "beasts.mon");
    RecordFile(kItemFileRecords).Write(folder / "gear.itm");
}

// Leading white space and one sign are accepted, then decimal digits up to the first other
// character. So "0x1F" stops at the x and gives 0, and "- 5" gives 0 because the sign is not
// directly followed by a digit.
TEST(RecordFormat, NumbersConvertLikeTheStandardConversion) {
    struct Case {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"1000", 1000},
        {"-1", -1},
        {"  42", 42},
        {"\t+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"- 5", 0},
        {"0x1F", 0},
        {" 3 4", 3},
        // Beyond the bound a file number keeps, either way, the number saturates there.
        {"1000000000", 1000000000},
        {"1000000001", kLargestFileNumber},
        {"99999999999", kLargestFileNumber},
        {"-2147483648", -kLargestFileNumber},
    };
    for (const auto& c : cases) {
        RecordFile file(1);
        file.Set(0, c.text);
        const std::string bytes = file.Bytes();
        RecordReader reader(bytes);
        EXPECT_EQ(reader.NextNumber(), c.expected) << '"' << c.text << '"';
        // Text that is not a number reads as 0 without marking the reader as failed.
        EXPECT_FALSE(reader.failed());
    }
}

TEST(RecordFormat, EveryFileShorterThanItsRecordCountIsRefused) {
    struct Case {
        std::size_t records;
        std::string (*decode)(RecordReader&, World&);
    } cases[] = {{kMapFileRecords, DecodeMap}, {kMonsterFileRecords, DecodeMonsters}, {kItemFileRecords, DecodeItems}};
    auto world = std::make_unique<World>();
    for (const auto& c : cases) {
        // One record short, plus half a record that must not count.
        const std::string bytes = RecordFile(c.records - 1).Bytes() + std::string(100, '\0');
        RecordReader reader(bytes);
        // The decoder's message has no subject; the loader puts the kind and name of the file in
        // front, as in: The item file "gear.itm" is too short.
        EXPECT_EQ(c.decode(reader, *world),
                  "is too short: " + std::to_string(c.records - 1) + " of " + std::to_string(c.records) + " records");
    }
    ScenarioModule module;
    const std::string shortModule = RecordFile(kModuleFileRecords - 1).Bytes();
    RecordReader reader(shortModule);
    EXPECT_EQ(DecodeModule(reader, module), "is too short: 109 of 110 records");
}

TEST(ScenarioLoader, ModuleReadSetsTheLoadedFlagWhateverTheFirstValue) {
    for (int32_t first : {0, 7, -3}) {
        TestGame t;
        RecordFile module = Module("land");
        // Record 0 of the file is overridden: the world gets 1 there for 0, 7 and -3 alike, while
        // the other values, such as number 5, are taken as written.
        module.Set(0, first);
        module.Set(5, 55);
        module.Set(100 + kModuleDescription, "A long way from home");
        module.Write(t.home.path() / "Custom.mod");

        ASSERT_TRUE(ReadModuleFile(t.game, "custom"));  // found ignoring case
        EXPECT_EQ(t.game.world.moduleValues[0], 1);
        EXPECT_EQ(t.game.world.moduleValues[5], 55);
        EXPECT_EQ(t.game.world.moduleTexts[kModuleTitle], "Title of land");
        EXPECT_EQ(t.game.world.moduleTexts[kModuleDescription], "A long way from home");
        EXPECT_EQ(t.game.world.moduleTexts[kModuleMapName], "land");
        EXPECT_TRUE(t.port.dialogs.empty());
    }
}

TEST(ScenarioLoader, MapBlocksLandWhereTheirLoopOrderPutsThem) {
    TestGame t;
    RecordFile map = Map(1);
    // Map() has already put a 1 here, so the 0 must replace it for lord 3 to be out of play.
    map.Set(kLordBlock + 200, 0);        // lord 3 is not in play
    map.Set(kLordBlock + 100 + 19, 7);   // lord 2, property 20 (castle x)
    map.Set(FieldRecord(2, 3, 5), 301);  // tile code of field x 2, y 3
    map.Set(FieldRecord(3, 2, 5), 102);  // its mirror must not be confused with it
    // This is the last field record, 9999; a decoder that is off by one would take it for part of
    // the first site.
    map.Set(FieldRecord(10, 10, 100), 9);
    map.Set(kSiteBlock + 3 * 100 + 1, -1);  // site 4, property 2 (kind)
    map.Set(kNameBlock + 3, "House of the Fourth");
    Module("land").Write(t.home.path() / "land.mod");
    map.Write(t.home.path() / "land.map");
    RecordFile(kMonsterFileRecords).Write(t.home.path() / "beasts.mon");
    RecordFile items(kItemFileRecords);
    // Item properties come first, 500 items of 100 records, then 10 texts per item. These two land
    // at 49902 and 54993, close to the ends of their blocks in a file of 55000 records, so a wrong
    // stride would show.
    items.Set(499 * 100 + 2, 10);                 // item 500, property 3
    items.Set(50000 + 499 * 10 + 3, "m1_sword");  // item 500, text 4
    items.Write(t.home.path() / "gear.itm");

    // The module must be read first, because it supplies the file names that ReadScenarioData
    // opens.
    ASSERT_TRUE(ReadModuleFile(t.game, "land"));
    ASSERT_TRUE(ReadScenarioData(t.game));
    const World& w = t.game.world;
    // Reading the scenario data uses up the loaded flag: it is set after the module is read and
    // clear again here.
    EXPECT_FALSE(w.moduleLoaded());
    EXPECT_EQ(w.lords[1][lord::kInPlay], 1);
    EXPECT_EQ(w.lords[2][lord::kInPlay], 1);
    EXPECT_EQ(w.lords[3][lord::kInPlay], 0);
    EXPECT_EQ(w.lords[4][lord::kInPlay], 1);
    EXPECT_EQ(w.lords[2][lord::kCastleX], 7);
    // Swapped x and y loops would exchange 301 and 102, which is why both mirror fields are
    // checked.
    EXPECT_EQ(w.field(2, 3)[field::kTileCode], 301);
    EXPECT_EQ(w.field(3, 2)[field::kTileCode], 102);
    EXPECT_EQ(w.field(10, 10)[100], 9);
    EXPECT_EQ(w.sites[4][site::kKind], -1);
    EXPECT_EQ(w.scenarioSettings[2], 1);
    EXPECT_EQ(w.factionNames[4], "House of the Fourth");
    EXPECT_EQ(w.items[500][item::kLevel], 10);
    EXPECT_EQ(w.itemTexts.get(500, 4), "m1_sword");
    EXPECT_TRUE(t.port.dialogs.empty());
}

TEST(ScenarioLoader, TwoModulesShareOneMapFile) {
    TestGame t;
    Module("shared").Write(t.home.path() / "first.mod");
    RecordFile second = Module("shared");
    second.Set(100 + kModuleTitle, "The second one");
    second.Write(t.home.path() / "second.mod");
    Map(4).Write(t.home.path() / "shared.map");
    RecordFile(kMonsterFileRecords).Write(t.home.path() / "beasts.mon");
    RecordFile(kItemFileRecords).Write(t.home.path() / "gear.itm");

    for (const char* name : {"first", "second"}) {
        // The world is cleared before each pass, so the 4 found after the second module must come
        // from reading the shared map again, not from the first pass.
        ResetWorld(t.game.world);
        ASSERT_TRUE(ReadModuleFile(t.game, name));
        ASSERT_TRUE(ReadScenarioData(t.game)) << name;
        EXPECT_EQ(t.game.world.scenarioSettings[2], 4) << name;
    }
    EXPECT_EQ(t.game.world.moduleTexts[kModuleTitle], "The second one");
}

TEST(ScenarioLoader, ABadDataFileLeavesThePreviousWorldUntouched) {
    struct Case {
        const char* what;
        void (*damage)(const std::filesystem::path& folder);
        std::string error;
    } cases[] = {
        {"missing map", [](const std::filesystem::path& f) { std::filesystem::remove(f / "next.map"); },
         "The map file \"next.map\" of this scenario could not be found."},
        {"short item file",
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f / "gear.itm", 256 * 1234 + 17); },
         "The item file \"gear.itm\" is too short: 1234 of 55000 records."},
        // Lord 3 plays, with its castle beside the map; an active site in no place at all.
        {"castle off the map",
         [](const std::filesystem::path& f) {
             // The damaged map still carries scenario number 5, so if any of it leaked into the
             // live world, the check for 1 below would catch it.
             RecordFile map = Map(5);
             map.Set(kLordBlock + 200 + lord::kCastleX - 1, 11);
             map.Set(kLordBlock + 200 + lord::kCastleY - 1, 2);
             map.Write(f / "next.map");
         },
         "The map file \"next.map\" cannot be played: the castle of lord 3 is at (11, 2), off the map."},
        {"site in no place",
         [](const std::filesystem::path& f) {
             RecordFile map = Map(5);
             // Record offset 400 in the site block is site 5. Its coordinates stay blank and so
             // read as 0, outside the map's range of 1 to 10.
             map.Set(kSiteBlock + 400 + site::kActive - 1, 1);
             map.Write(f / "next.map");
         },
         "The map file \"next.map\" cannot be played: site 5 is at (0, 0), off the map."},
    };
    for (const auto& c : cases) {
        TestGame t;
        WriteScenario(t.home.path(), "old", 1);
        ASSERT_TRUE(ReadModuleFile(t.game, "old"));
        ASSERT_TRUE(ReadScenarioData(t.game));
        // The second scenario is written after the first has been loaded, since it replaces the
        // shared monster and item files, one of which a case then cuts short.
        WriteScenario(t.home.path(), "next", 5);
        c.damage(t.home.path());

        ASSERT_TRUE(ReadModuleFile(t.game, "next"));
        // The expected dialog is announced to the port before the call that raises it.
        t.port.Expect(Dialog::Error);
        EXPECT_FALSE(ReadScenarioData(t.game)) << c.what;
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_EQ(t.port.dialogs[0].text, c.error);
        // The map was read before the item file failed, yet the live world still has the old one.
        EXPECT_EQ(t.game.world.scenarioSettings[2], 1) << c.what;
        // The flag is cleared on failure too, although reading the module had just set it.
        EXPECT_FALSE(t.game.world.moduleLoaded());
    }
}

TEST(ScenarioLoader, UnsafeNamesAreNotFound) {
    TestGame t;
    // Files that an unchecked name would reach: one beside the user folder, one in a subfolder.
    t.game.folders.user = t.home.path() / "user";
    t.game.folders.data = t.home.path() / "data";
    std::filesystem::create_directories(t.game.folders.user / "a");
    std::filesystem::create_directories(t.game.folders.data);
    // With the user folder moved down to "user", "../x" leads to this file and "a/b" to the next.
    // Both exist, so a refusal must come from the name and not from an absent file.
    Module("land").Write(t.home.path() / "x.mod");
    Module("land").Write(t.game.folders.user / "a" / "b.mod");
    // Here the module's own name is plain, and the path hides in the map name inside it.
    Module("../x").Write(t.game.folders.user / "escape.mod");
    Module("land", "beasts", "sub/gear").Write(t.game.folders.user / "nested.mod");

    // The string with the control character is joined from two parts because "\x01b" would be read
    // as one escape, the character 0x1B. It and the empty name get the same notice as a name that
    // simply is not there.
    const std::vector<std::string> names = {"../x", "a/b", "", std::string("a\x01") + "b", "nothere"};
    for (const std::string& name : names) {
        t.port.Expect(Dialog::Notice);
        EXPECT_FALSE(ReadModuleFile(t.game, name)) << name;
        EXPECT_EQ(t.port.dialogs.back().text, kScenarioNotFound) << name;
        EXPECT_FALSE(t.game.world.moduleLoaded());
        // The map name must stay empty after a refusal, so that nothing of the refused module
        // remains in the world.
        EXPECT_TRUE(t.game.world.moduleTexts[kModuleMapName].empty()) << name;
    }
    // A module that is there but names its files with paths is refused as what it is.
    const std::pair<const char*, const char*> unusable[] = {
        {"escape", "\"escape.mod\" names its map file \"../x\", which is not a plain file name"},
        {"nested", "\"nested.mod\" names its item file \"sub/gear\", which is not a plain file name"}};
    // These files are found, so the dialog is an Error that names the faulty entry, not the Notice
    // used for a scenario that was not found.
    for (const auto& [name, wrong] : unusable) {
        t.port.Expect(Dialog::Error);
        EXPECT_FALSE(ReadModuleFile(t.game, name)) << name;
        EXPECT_EQ(t.port.dialogs.back().text,
                  std::string("The scenario file ") + wrong + ".\nThis scenario cannot be played.");
        EXPECT_FALSE(t.game.world.moduleLoaded());
        EXPECT_TRUE(t.game.world.moduleTexts[kModuleMapName].empty()) << name;
    }
    EXPECT_TRUE(t.port.ScriptDone());
}

}  // namespace
}  // namespace varnholt
