/*
 * Checks that a game survives its trip through the savegame files and that a slot or autosave
 * which cannot be read or written changes nothing. Most tests fill a world with seeded values,
 * write it through the game's own save functions, load it again and compare the two worlds with
 * FirstDifference from the layout header. The layout test instead encodes single markers and looks
 * them up at fixed positions, so an error made alike in writing and reading still shows. Each
 * TestGame has its own home directory, so tests that move a game to a second one copy the files
 * across themselves.
 */
#include "persist/savegame.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "economy/trading.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "persist/savegame_files.h"
#include "persist/savegame_format.h"
#include "persist/savegame_slots.h"
#include "persist/savegame_test_layout.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::FirstDifference;
using testing::TestGame;
namespace fs = std::filesystem;

// Read whole in one go: a byte at a time, a savegame takes a second in the sanitized build.
std::string Bytes(const fs::path& file) {
    // Opening at the end makes tellg() return the file size, which is why the read has to seek
    // back to 0 first. A file that cannot be opened gives an empty string, the same as a file of
    // no bytes.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Puts together the 32-bit number at a position counted in values, not bytes, lowest byte first:
// index 5 covers bytes 20 to 23, and the bytes 34 12 5A 5A give 0x5A5A1234. The cast to unsigned
// char keeps a byte of 0x80 or more from being sign-extended over the higher bits.
int32_t ValueAt(const std::string& ints, int index) {
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(ints[static_cast<std::size_t>(index * 4 + b)]);
    return static_cast<int32_t>(v);
}

// For example, slot 3 with ".int" gives Savegame03.int in this game's home directory.
fs::path SlotFile(const TestGame& t, int slot, const char* extension) {
    return t.home.path() / (SlotBaseName(slot) + extension);
}

// Where single values land in the two files: one marker per case, found at its place and nowhere else.
TEST(SavegameLayout, EveryBlockSitsAtItsPlace) {
    // `index` is the position in the numbers file counted in 32-bit values from 0, and `set`
    // writes the marker to the matching place in the world.
    struct Case {
        const char* what;
        int index;
        void (*set)(World&, int32_t);
    };
    // The positions follow from the sizes of the blocks before them. Unit stats take 100 rows of 3
    // values, so row 2 value 3 is at 1 * 3 + 2 = 5; heroes start at 300 with 100 values each, so
    // hero 2 starts at 400; rooms start at 700 with y running fastest, so room 2/1 is the sixth
    // record, at 700 + 5 * 100 = 1200. Changing the size of one block moves the cases after it.
    const Case cases[] = {
        {"unit stat 2/3", 5, [](World& w, int32_t v) { w.unitStats[2][3] = v; }},
        {"hero 2", 400, [](World& w, int32_t v) { w.hero(2)[1] = v; }},
        {"room 2/1", 1200, [](World& w, int32_t v) { w.room(2, 1)[1] = v; }},
        {"reserved value", 4200, [](World& w, int32_t v) { w.reserved.values[0] = v; }},
        {"scenario setting 2", 4206, [](World& w, int32_t v) { w.scenarioSettings[2] = v; }},
        {"module value 0", 4304, [](World& w, int32_t v) { w.moduleValues[0] = v; }},
        {"backpack 1 slot 2", 4505, [](World& w, int32_t v) { w.backpacks[1][9][2] = v; }},
        {"opponent", 6404, [](World& w, int32_t v) { w.opponent()[1] = v; }},
        {"monster 1", 6504, [](World& w, int32_t v) { w.monsters[1][1] = v; }},
        {"item 2", 16604, [](World& w, int32_t v) { w.items[2][1] = v; }},
        {"floor object", 66504, [](World& w, int32_t v) { w.reserved.floorObjects[0] = v; }},
        {"field 1/2", 67304, [](World& w, int32_t v) { w.field(1, 2)[1] = v; }},
        {"field score 2/1", 77214, [](World& w, int32_t v) { w.fieldScores[2][1] = v; }},
        {"lord 1 gold", 77305, [](World& w, int32_t v) { w.lords[1][lord::kGold] = v; }},
        {"army 4 property 100", 78103, [](World& w, int32_t v) { w.armies[4][100] = v; }},
        {"player command 1", 78104, [](World& w, int32_t v) { w.playerCommands[1][1] = v; }},
        {"computer command 3/100", 78703, [](World& w, int32_t v) { w.computerCommands[3][100] = v; }},
        {"reserved record", 78704, [](World& w, int32_t v) { w.reserved.records[0] = v; }},
        {"last chest set value", 149103, [](World& w, int32_t v) { w.reserved.chestSets[69999] = v; }},
        {"spawn 1", 149104, [](World& w, int32_t v) { w.spawns[1][1] = v; }},
        {"site 10/100", 150703, [](World& w, int32_t v) { w.sites[10][100] = v; }},
        {"reserved grid", 150704, [](World& w, int32_t v) { w.reserved.grid[0] = v; }},
        {"open list 1", 154204, [](World& w, int32_t v) { w.openList[1][1] = v; }},
        {"closed list 48/100", 163803, [](World& w, int32_t v) { w.closedList[48][100] = v; }},
        {"dungeon steps", 163804, [](World& w, int32_t v) { w.dungeonSteps = v; }},
        {"shown scenario", 163808, [](World& w, int32_t v) { w.shownScenario = v; }},
    };
    // Four bytes without a zero among them, because the search below takes them as a C string,
    // which would end at a zero byte.
    constexpr int32_t kMarker = 0x5A5A1234;
    for (const Case& c : cases) {
        // A new world for each case, so that the marker of the case before cannot be found again.
        auto world = std::make_unique<World>();
        c.set(*world, kMarker);
        const SavegameBytes bytes = EncodeSavegame(*world);
        // 163809 values of 4 bytes each, whatever the world holds.
        ASSERT_EQ(bytes.ints.size(), 655236u);
        EXPECT_EQ(ValueAt(bytes.ints, c.index), kMarker) << c.what;
        // find() gives the first occurrence as a byte offset, hence the factor 4. A marker that
        // also turned up earlier in the file would fail here even though the value at its own
        // place is right.
        EXPECT_EQ(bytes.ints.find("\x34\x12\x5A\x5A"), static_cast<std::size_t>(c.index) * 4) << c.what;
    }

    auto world = std::make_unique<World>();
    // The three scalars between the dungeon steps and the shown scenario get different small
    // numbers, so two of them swapped in the file would be noticed.
    world->heroLord = 3;
    world->currentLord = 4;
    world->dungeonActive = 1;
    world->heroNames.set(1, 1, "Sir Arthur");
    world->reserved.texts[0] = "kept";
    world->moduleTexts[0] = "module";
    world->monsterTexts.set(1, 1, "Rat");
    world->itemTexts.set(1, 1, "Sword");
    world->itemTexts.set(500, 10, "last");
    world->factionNames[4] = "House of Northwood";
    const SavegameBytes bytes = EncodeSavegame(*world);
    EXPECT_EQ(ValueAt(bytes.ints, 163805), 3);
    EXPECT_EQ(ValueAt(bytes.ints, 163806), 4);
    EXPECT_EQ(ValueAt(bytes.ints, 163807), 1);
    // 6318 text records of 256 bytes each.
    ASSERT_EQ(bytes.texts.size(), 1617408u);
    // Record numbers count from 0: 4 hero names, 300 reserved texts, 10 module texts, 100 * 10
    // monster texts, 500 * 10 item texts and 4 faction names. Item 500 text 10 is thus 1314 + 4999
    // = 6313, and faction 4 is the very last record, 6317.
    const std::pair<int, const char*> texts[] = {
        {0, "Sir Arthur"},           {4, "kept"}, {304, "module"}, {314, "Rat"}, {1314, "Sword"}, {6313, "last"},
        {6317, "House of Northwood"}};
    for (const auto& [record, text] : texts)
        EXPECT_EQ(TextRecordAt(bytes.texts, static_cast<std::size_t>(record)), text) << record;
}

// Saves in one game and loads in another, so the loaded values can only have come from the two
// files and not from what was still in memory.
TEST(Savegame, RoundTripRestoresAGameInProgressWhole) {
    TestGame saved;
    testing::FillGameInProgress(saved.game.world, 1);
    // A backpack, a spawn and a site of the running game, named to make the intent plain.
    saved.game.world.backpacks[2][backpack::kFirstSlotRecord + 3][backpack::kItem] = 42;
    saved.game.world.spawns[4][1] = 1;
    saved.game.world.sites[7][1] = 1;
    ASSERT_TRUE(SaveGame(saved.game, 4));
    EXPECT_EQ(fs::file_size(SlotFile(saved, 4, ".int")), 655236u);
    EXPECT_EQ(fs::file_size(SlotFile(saved, 4, ".str")), 1617408u);

    // Another game in progress is replaced by the saved one; nothing of it survives.
    TestGame other;
    // Another seed than the saved game's, so a value the load forgets to replace shows up as a
    // difference.
    testing::FillGameInProgress(other.game.world, 2);
    other.game.world.lords[5][1] = 99;  // a record no savegame holds: cleared like a new game clears it
    other.game.world.gameOver = true;
    fs::copy_file(SlotFile(saved, 4, ".int"), SlotFile(other, 4, ".int"));
    fs::copy_file(SlotFile(saved, 4, ".str"), SlotFile(other, 4, ".str"));
    ASSERT_TRUE(LoadGame(other.game, 4));

    // FirstDifference sees only what a slot stores. The flags and the record of lord 5, which are
    // not in the files, therefore need the checks of their own below.
    EXPECT_EQ(FirstDifference(saved.game.world, other.game.world), "");
    EXPECT_EQ(other.game.world.dungeonActive, 1);
    EXPECT_EQ(other.game.world.backpacks[2][backpack::kFirstSlotRecord + 3][backpack::kItem], 42);
    EXPECT_EQ(other.game.world.lords[5][1], 0);
    EXPECT_FALSE(other.game.world.gameOver);
    EXPECT_TRUE(other.game.world.floorReady);
    EXPECT_TRUE(other.port.dialogs.empty());
}

// A text record has 256 bytes and keeps 255 characters, so longer names are cut while saving still
// succeeds. The "y" at the end of the hero's name lies in the part that is lost.
TEST(Savegame, LongNamesComeBackCutTo255Characters) {
    TestGame t;
    const std::string longName(300, 'x');
    t.game.world.factionNames[1] = longName;
    t.game.world.heroNames.set(2, kHeroRecord, longName + "y");
    ASSERT_TRUE(SaveGame(t.game, 1));
    ASSERT_TRUE(LoadGame(t.game, 1));
    EXPECT_EQ(t.game.world.factionNames[1], std::string(255, 'x'));
    EXPECT_EQ(t.game.world.heroName(2), std::string(255, 'x'));
}

// A damaged slot is refused with a message naming the file and what is wrong; the game goes on as
// it was. A slot the rules could not run on counts as damaged: lords out of range, a lord in play
// nobody plays (the turn hand-over would wait for good), anything the map draws off the map.
TEST(Savegame, DamagedSlotIsRefusedAndTheGameGoesOnUnchanged) {
    struct Case {
        const char* name;
        const char* extension;
        long sizeChange;         // bytes cut off or added
        void (*damage)(World&);  // or the game saved with this damage
        const char* problem;
    };
    // Two kinds of damage. The size cases change the file after saving, and three of them by a
    // whole value or record, so the file still divides evenly and only its total size gives it
    // away: 655236 - 4 = 655232. The others save a world that breaks a rule in files of the right
    // size. Expected texts that stop after "(" or "(11, " leave out a coordinate that comes from
    // the seeded fill.
    const Case cases[] = {
        {"truncated numbers", ".int", -4, nullptr, "655232 bytes"},
        {"oversized numbers", ".int", 1, nullptr, "655237 bytes"},
        {"truncated texts", ".str", -256, nullptr, "1617152 bytes"},
        {"oversized texts", ".str", 256, nullptr, "1617664 bytes"},
        {"current lord out of range", ".int", 0, [](World& w) { w.currentLord = 7; }, "the current lord is 7"},
        {"nobody plays lord 3", ".int", 0,
         [](World& w) { w.lords[3][lord::kInPlay] = 1, w.lords[3][lord::kController] = 0; },
         "lord 3 is in play but played by 0"},
        {"castle off the map", ".int", 0, [](World& w) { w.lords[4][lord::kCastleX] = 11; },
         "the castle of lord 4 is at (11, "},
        {"army far off the map", ".int", 0, [](World& w) { w.armies[1][army::kY] = 50'000'000; },
         "the army of lord 1 is at ("},
        {"active spawn in no place", ".int", 0,
         [](World& w) { w.spawns[6][spawn::kActive] = 1, w.spawns[6][spawn::kX] = 0; },
         "the spawn in slot 6 is at (0, "},
    };
    // Saving accepts the damaged world without complaint; the rules are checked when the slot is
    // loaded.
    for (const Case& c : cases) {
        TestGame t;
        testing::FillGameInProgress(t.game.world, 3);
        if (c.damage) c.damage(t.game.world);
        ASSERT_TRUE(SaveGame(t.game, 2));
        const fs::path damaged = SlotFile(t, 2, c.extension);
        std::string bytes = Bytes(damaged);
        if (c.sizeChange < 0) bytes.resize(bytes.size() - static_cast<std::size_t>(-c.sizeChange));
        else if (c.sizeChange > 0) bytes.append(static_cast<std::size_t>(c.sizeChange), 'z');
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before LoadGame reads them.
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;

        // The running game gets a different seed from the one in the slot, so even a load that
        // stopped half-way would show against the copy taken next.
        testing::FillGameInProgress(t.game.world, 4);
        auto before = std::make_unique<World>(t.game.world);
        t.port.Expect(Dialog::Error);
        EXPECT_FALSE(LoadGame(t.game, 2)) << c.name;
        EXPECT_EQ(FirstDifference(*before, t.game.world), "") << c.name;
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        const std::string& text = t.port.dialogs[0].text;
        EXPECT_NE(text.find(damaged.string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    }
}

// Numbers at the ends of the 32-bit range are read as the bound a file number keeps, so the rules
// that add to them run as with any large amount (before, each of these overflowed).
TEST(Savegame, NumbersAtTheirLargestAreBoundedWhereTheyAreRead) {
    // `set` puts the extreme number into the world before saving, `rule` runs on the loaded game,
    // and `result` reads the number that the rule should have left.
    struct Case {
        const char* name;
        void (*set)(World&, int32_t extreme);
        void (*rule)(Game&);
        int32_t (*result)(const World&);
        int32_t expected;  // for INT32_MAX in the file
    };
    const Case cases[] = {
        {"honor reward of a dungeon left alone",
         [](World& w, int32_t v) { w.lords[2][lord::kHonor] = v, w.lords[2][lord::kHeroLevel] = 1; },
         [](Game& g) { AutomaticDungeonReward(g, 2, 0); }, [](const World& w) { return w.lords[2][lord::kHonor]; },
         kLargestFileNumber + 2},
        {"a city's market price",
         [](World& w, int32_t v) {
             // The seeded fill leaves arbitrary numbers in the active flags, so they are all
             // cleared before site 1 is set up as the one active site.
             for (int s = 1; s <= kSiteCount; ++s) w.sites[s][site::kActive] = 0;
             w.sites[1][site::kKind] = 1, w.sites[1][site::kActive] = 1, w.sites[1][site::kFirstPrice] = v;
         },
         [](Game& g) { UpdateSites(g); }, [](const World& w) { return w.sites[1][site::kFirstPrice]; }, 135},
        {"gold from a sale", [](World& w, int32_t v) { w.lords[2][lord::kGold] = v, w.lords[2][lord::kWood] = 1; },
         [](Game& g) { SellResource(g, 1); },
         [](const World& w) { return w.lords[2][lord::kGold] - kLargestFileNumber; }, 100},
        {"a computer lord's sale of a huge stock", [](World& w, int32_t v) { w.lords[2][lord::kWood] = v; },
         [](Game& g) { ComputerSellExcess(g, 2); }, [](const World& w) { return w.lords[2][lord::kGold]; },
         kLargestFileNumber},
        {"base plus bonus health",
         [](World& w, int32_t v) { w.hero(2)[hero::kBaseHealth] = v, w.hero(2)[hero::kHealthBonus] = v; }, [](Game&) {},
         [](const World& w) { return MaxHealth(w.hero(2)); }, 2 * kLargestFileNumber},
    };
    for (const Case& c : cases) {
        // INT32_MIN has no expected result: that pass only has to save, load and get through the
        // rule.
        for (const int32_t extreme : {INT32_MAX, INT32_MIN}) {
            TestGame t;
            testing::FillGameInProgress(t.game.world, 7);
            World& w = t.game.world;
            // A lord 2 without a theme, a building goal or a careful strategy, whose hero has no bonus.
            w.scenarioSettings[2] = 0;
            w.lords[2][lord::kGold] = 0;
            w.lords[2][lord::kComputerStrategy] = 0;
            w.lords[2][lord::kBuildingGoal] = 0;
            w.hero(2)[hero::kLevel] = 1;
            // Comes after the defaults above because some cases overwrite them: the sale case puts
            // the extreme into lord 2's gold, which was just set to 0.
            c.set(w, extreme);
            ASSERT_TRUE(SaveGame(t.game, 1));
            ASSERT_TRUE(LoadGame(t.game, 1)) << c.name;
            // One unit of wood sold at 100 brings the 100 gold expected above the bound.
            t.game.trade.prices = {100, 100, 100, 100};
            c.rule(t.game);
            if (extreme == INT32_MAX) {
                EXPECT_EQ(c.result(t.game.world), c.expected) << c.name;
            }
        }
    }
}

// The save screen's "Save" into a slot that holds a game: the write fails half-way (the disk is
// "full"), so the slot keeps its old game byte for byte, and no "Game saved." is shown.
TEST(Savegame, FailedWriteLeavesTheOldSlotIntact) {
    // The failure comes from a real limit on file size, so the whole path from the save screen
    // down to the write call is run.
    TestGame t;
    testing::FillGameInProgress(t.game.world, 5);
    t.game.world.lords[2][lord::kInPlay] = 1;  // the current lord plays on
    ASSERT_TRUE(SaveGame(t.game, 3));
    const std::string oldInts = Bytes(SlotFile(t, 3, ".int"));
    const std::string oldTexts = Bytes(SlotFile(t, 3, ".str"));
    // The screen has to know that slot 3 holds a game, or it would save without asking and the
    // Question below would not come.
    RefreshSaveScreen(t.game);
    testing::FillGameInProgress(t.game.world, 6);

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The
    // descriptions take 5 * 256 = 1280 bytes, well under 100000, while the numbers file needs
    // 655236.
    small.rlim_cur = 100000;  // the slot descriptions fit, the savegame does not
    // By default SIGXFSZ ends the process. With the signal ignored, the write that passes the
    // limit returns an error which the save can handle.
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    t.port.Expect(Dialog::Question, 1);
    t.port.Expect(Dialog::Error);
    SaveLoadSave(t.game, 3);
    // The limit holds for the whole process, so it is put back before the checks and before other
    // tests write files.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(t.port.ScriptDone());
    EXPECT_EQ(t.port.dialogs.back().kind, Dialog::Error);
    EXPECT_TRUE(Bytes(SlotFile(t, 3, ".int")) == oldInts);
    EXPECT_TRUE(Bytes(SlotFile(t, 3, ".str")) == oldTexts);
    // Listing the directory shows that the failed save left no partial file behind. The names are
    // sorted because a directory iterator promises no order.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(t.home.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Savegame03.int", "Savegame03.str", "Savegamedata.str"}));
}

fs::path AutosaveFile(const TestGame& t, const char* base, const char* extension) {
    return t.home.path() / (std::string(base) + extension);
}

// The autosave of one turn start, then of the next: the first is kept as the previous one, and a
// fresh game (the program started again after a crash) loads either back whole.
TEST(Autosave, KeepsThePreviousAndLoadsBackWhole) {
    TestGame played;
    testing::FillGameInProgress(played.game.world, 1);
    ASSERT_TRUE(WriteAutosave(played.game));
    // Copied before the world is filled again, as the second autosave is made from the same World
    // object.
    auto firstTurn = std::make_unique<World>(played.game.world);
    testing::FillGameInProgress(played.game.world, 2);
    // Differs from the 2 that the fill sets, so the newest autosave can be told from the previous
    // one by this value too.
    played.game.world.currentLord = 3;
    ASSERT_TRUE(WriteAutosave(played.game));
    EXPECT_EQ(fs::file_size(AutosaveFile(played, kPreviousAutosaveBaseName, ".int")), 655236u);

    TestGame restarted;
    // A new home directory holds no autosave, so what is found after the copying comes from the
    // copied files.
    EXPECT_FALSE(AutosaveExists(restarted.game, Autosave::Newest));
    for (const char* base : {kAutosaveBaseName, kPreviousAutosaveBaseName})
        for (const char* extension : {".int", ".str"})
            fs::copy_file(AutosaveFile(played, base, extension), AutosaveFile(restarted, base, extension));
    ASSERT_TRUE(AutosaveExists(restarted.game, Autosave::Newest));
    ASSERT_TRUE(LoadAutosave(restarted.game, Autosave::Newest));
    EXPECT_EQ(FirstDifference(played.game.world, restarted.game.world), "");
    EXPECT_EQ(restarted.game.world.currentLord, 3);
    // Loads over the newest autosave just loaded, so this also shows that one load fully replaces
    // another.
    ASSERT_TRUE(LoadAutosave(restarted.game, Autosave::Previous));
    EXPECT_EQ(FirstDifference(*firstTurn, restarted.game.world), "");
    EXPECT_TRUE(restarted.port.dialogs.empty());
}

TEST(Autosave, SwitchedOffWritesNothingAndDamagedIsRefused) {
    TestGame t;
    testing::FillGameInProgress(t.game.world, 1);
    t.game.settings.autosave = false;
    // With autosaves switched off the call still returns true: nothing was written, but nothing
    // failed either.
    EXPECT_TRUE(WriteAutosave(t.game));
    EXPECT_TRUE(fs::is_empty(t.home.path()));

    t.game.settings.autosave = true;
    ASSERT_TRUE(WriteAutosave(t.game));
    const fs::path damaged = AutosaveFile(t, kAutosaveBaseName, ".str");
    // One missing byte is enough, since the texts file must have its exact size.
    fs::resize_file(damaged, fs::file_size(damaged) - 1);
    testing::FillGameInProgress(t.game.world, 2);
    auto before = std::make_unique<World>(t.game.world);
    t.port.Expect(Dialog::Error);
    EXPECT_FALSE(LoadAutosave(t.game, Autosave::Newest));
    EXPECT_EQ(FirstDifference(*before, t.game.world), "");
    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_NE(t.port.dialogs[0].text.find(damaged.string()), std::string::npos) << t.port.dialogs[0].text;
}

}  // namespace
}  // namespace varnholt
