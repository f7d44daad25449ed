// The scenario tool: compile, decompile and check, and the compiled test scenarios in the game.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include "context/scenario_loader.h"
#include "files/scenario_files.h"
#include "scenario/scenario_source.h"
#include "scenario/scenario_tool.h"
#include "scenario/terrain_grid.h"
#include "support/temp_folder.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt::scenario {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Read in one piece: the item files are 14 MB, too slow to read character by character in the
// sanitized build.
std::string ReadBytes(const fs::path& file) {
    // Binary mode keeps line ends and control bytes as they are on disk. A file that cannot be
    // opened gives an empty string rather than an error, so a comparison with a missing file fails
    // as a difference in content.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so a caller may read it back straight away.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Decompiles every module in `compiled`, compiles the sources again and compares every file.
void ExpectRoundTrip(const fs::path& compiled, const fs::path& work) {
    // Results go beside `compiled`: the sources into work/sources and each recompiled module into
    // work/<module name>. A module in `compiled` must therefore not be named "sources" or share
    // the name of the `compiled` folder itself.
    std::ostringstream err;
    int modules = 0;
    for (const auto& entry : fs::directory_iterator(compiled)) {
        // Map, monster and item files are passed over here because they are reached through the
        // modules that name them.
        if (entry.path().extension() != kModuleExtension) continue;
        ++modules;
        const std::string name = entry.path().stem().string();
        // The module is given as a path without its extension. The ASSERT macros leave this helper
        // only, so a calling test runs on after a failure here.
        ASSERT_TRUE(DecompileModule(compiled / name, work / "sources", err)) << err.str();
        ASSERT_TRUE(CompileSource(work / "sources" / (name + ".scn"), work / name, err)) << err.str();
        // Each module is recompiled into a folder of its own, so a file shared by several modules
        // is compared once for each of them. The comparison sits inside EXPECT_TRUE because
        // EXPECT_EQ would print both contents on a mismatch, megabytes for an item file.
        for (const auto& again : fs::directory_iterator(work / name))
            EXPECT_TRUE(ReadBytes(again.path()) == ReadBytes(compiled / again.path().filename()))
                << name << ": " << again.path().filename() << " differs after decompile and compile";
    }
    // Without this an empty folder, or one with no module in it, would pass with nothing compared.
    EXPECT_GT(modules, 0);
}

TEST(ScenarioTool, CompileDecompileCompileIsByteIdentical) {
    {
        // The inner block gives the fixtures a folder of their own. ExpectRoundTrip takes whatever
        // modules it finds, so one common folder would mix the fixtures with the shipped
        // scenarios.
        TempFolder work;
        std::ostringstream err;
        ASSERT_TRUE(CompileSource(fs::path(VARNHOLT_SOURCE_DIR) / "tests/fixtures/scenarios/fixtures.scn",
                                  work.path() / "first", err))
            << err.str();
        ExpectRoundTrip(work.path() / "first", work.path());
    }
    // The shipped scenarios share their monster and item files across sources: compiled together.
    TempFolder work;
    std::ostringstream err;
    for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "data/scenarios")) {
        if (entry.path().extension() == ".scn") {
            ASSERT_TRUE(CompileSource(entry.path(), work.path() / "first", err)) << err.str();
        }
    }
    // This must wait until the loop has compiled all the sources: a module may name a monster or
    // item file that comes from another source, and directory order is unspecified.
    ExpectRoundTrip(work.path() / "first", work.path());
}

// Files no source of ours would make: every property random, tile codes the grid cannot express,
// broken mountains, texts with quotes, newlines and any byte. The decompiler must keep them all.
TEST(ScenarioTool, DecompileKeepsEveryValueOfAnyFile) {
    // The fixed seed makes a failure repeatable with the same compiler and standard library; the
    // distribution's results may differ between libraries. Adding or removing a pick shifts the
    // values drawn after it.
    std::mt19937 random(20240611);
    // Both bounds are included, which is why an array index is drawn up to its size minus one.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The length runs from 0 to `longest`, so empty texts occur, and the bytes may include zero,
    // quotes and line breaks.
    auto text = [&](int longest) {
        std::string t(static_cast<std::size_t>(pick(0, longest)), ' ');
        for (char& c : t) c = static_cast<char>(pick(0, 255));
        return t;
    };
    // Sets about one in ten of the properties 1 to 100 and leaves the rest as they were. Half of
    // the values drawn are scaled up: -3 stays -3 or becomes -3000000, so small and large numbers
    // of both signs are covered.
    auto sparse = [&](Record& record) {
        for (int p = 1; p <= 100; ++p)
            if (pick(0, 9) == 0) record[static_cast<std::size_t>(p)] = pick(-5, 5) * (pick(0, 1) ? 1 : 1000000);
    };
    // Zero stands three times among the twenty entries and so is drawn about 15 percent of the
    // time. The quarters 632 to 635, scattered at random, give the broken mountains.
    const int32_t tiles[] = {0,   0,   0,   101, 117, 203, 205, 302, 319, 400,
                             423, 501, 502, 600, 631, 632, 633, 634, 635, 7};

    auto world = std::make_unique<World>();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            // The noise comes first, as it could otherwise overwrite the terrain class and tile
            // code set below. Classes -1 and 2 lie outside the 0 and 1 that the grid test further
            // down expects.
            sparse(world->field(x, y));
            world->field(x, y)[field::kTerrainClass] = pick(-1, 2);
            world->field(x, y)[field::kTileCode] = tiles[pick(0, std::size(tiles) - 1)];
        }
    // A well-formed mountain and feature among the noise.
    const int32_t mountain[] = {633, 632, 635, 634};
    // q % 2 steps east and q / 2 steps south, so the quarters land as 633 at (2, 2), 632 at (3,
    // 2), 635 at (2, 3) and 634 at (3, 3). Each record is cleared first, which removes the noise
    // and leaves just the tile code.
    for (int q = 0; q < 4; ++q) {
        world->field(2 + q % 2, 2 + q / 2) = Record{};
        world->field(2 + q % 2, 2 + q / 2)[field::kTileCode] = mountain[q];
    }
    for (int s = 1; s <= 10; ++s) sparse(world->sites[s]);
    // Set after the random fill so that this value is certain to occur whatever the seed gives;
    // the same goes for lord 2's in-play value of 2 below.
    world->sites[3][site::kKind] = -2;
    for (int l = 1; l <= 4; ++l) {
        sparse(world->lords[l]);
        world->factionNames[static_cast<std::size_t>(l)] = text(255);
    }
    world->lords[2][lord::kInPlay] = 2;
    for (auto& setting : world->scenarioSettings) setting = pick(0, 3) == 0 ? pick(-100, 100) : 0;
    // The step is drawn anew on each pass, so record 1 is filled and gaps of up to six untouched
    // monsters follow. The items below work the same way with gaps of up to 29. Both filled and
    // empty slots must survive the round trip.
    for (int m = 1; m <= 100; m += pick(1, 7)) {
        sparse(world->monsters[m]);
        for (int t = 1; t <= 10; ++t)
            if (pick(0, 2) == 0) world->monsterTexts.set(m, t, text(40));
    }
    for (int i = 1; i <= 500; i += pick(1, 30)) {
        sparse(world->items[i]);
        for (int t = 1; t <= 10; ++t)
            if (pick(0, 2) == 0) world->itemTexts.set(i, t, text(40));
    }
    ScenarioModule module;
    for (auto& value : module.values) value = pick(0, 4) == 0 ? pick(-9, 9) : 0;
    for (auto& t : module.texts) t = text(60);
    module.texts[kModuleMapName] = "odd";
    module.texts[kModuleMonsterName] = "odd";
    module.texts[kModuleItemName] = "Odd_items";

    TempFolder work;
    const fs::path original = work.path() / "original";
    fs::create_directories(original);
    // The files are encoded straight from memory, without going through a source, because the
    // source language could refuse such values. WriteScenarioFile returns an error text, and an
    // empty one means success.
    ASSERT_EQ(WriteScenarioFile(original / "strange.mod", EncodeModule(module)), "");
    ASSERT_EQ(WriteScenarioFile(original / "odd.map", EncodeMap(*world)), "");
    ASSERT_EQ(WriteScenarioFile(original / "odd.mon", EncodeMonsters(*world)), "");
    ASSERT_EQ(WriteScenarioFile(original / "Odd_items.itm", EncodeItems(*world)), "");
    ExpectRoundTrip(original, work.path());
}

// The map of a small source, compiled in memory.
std::unique_ptr<World> CompileMap(const std::string& grid, std::vector<std::string>& errors) {
    // The grid must end with a line break, or the field statement would run into its last row.
    // That statement gives field (10, 10) tile 999, which lets the test see that explicit values
    // override derived ones.
    ScenarioSource source = ParseScenarioSource("[map m]\ngrid\n" + grid + "field 10 10 tile 999\n", errors);
    // A null result covers both a reported error and a source without sections. Errors left in the
    // list from an earlier call would also give null, so the caller has to clear it before using
    // it again.
    if (!errors.empty() || source.sections.empty()) return nullptr;
    return std::move(source.sections[0].world);
}

TEST(ScenarioSource, GridGivesEveryFieldItsTileFromItsNeighbours) {
    const std::string grid =
        "~ ~ ~ ~ ~ ~ ~ ~ ~ ~\n"
        "~ . . . ~ . . . . .\n"
        "~ . 4 . ~ . ^ ^ . .\n"
        "~ . . . . . ^ ^ . .\n"
        "~ ~ ~ ~ . . . . . .\n"
        "~ . . . 2 . . B B .\n"
        "~ ~ ~ ~ . . . B B .\n"
        "~ . 5 . . . . . . .\n"
        "~ . . . . . . . . .\n"
        "~ . . . . . . . . .\n";
    std::vector<std::string> errors;
    auto world = CompileMap(grid, errors);
    ASSERT_TRUE(world) << (errors.empty() ? "" : errors[0]);
    // Coordinates count from 1, x across and y down. The expected tiles show the scheme: '.' is
    // look 1, inland is 200 + look - 1, so '4' gives 203, and a north coast is 100 + 4 * (look -
    // 1), so '5' gives 116. Only the four straight neighbours count as coast: (5, 6) has water
    // diagonally at (4, 5) and (4, 7) and is still inland.
    struct Case {
        int x, y, terrainClass, tile;
        const char* what;
    } cases[] = {
        {1, 1, 0, 0, "water"},
        {2, 2, 1, 303, "corner nw, look 1"},
        {3, 2, 1, 100, "coast n"},
        {4, 2, 1, 300, "corner ne: water north and east"},
        {3, 3, 1, 203, "inland look 4"},
        {10, 5, 1, 200, "inland: the map edge is no water"},
        {6, 2, 1, 303, "corner nw beside the water column"},
        {2, 6, 1, 403, "end pointing west"},
        {3, 6, 1, 500, "bridge with water north and south"},
        {5, 3, 0, 0, "water column"},
        {5, 6, 1, 201, "inland look 2"},
        {3, 8, 1, 116, "coast n of look 5"},
        {4, 6, 1, 500, "bridge"},
        {7, 3, 0, 633, "mountain nw quarter"},
        {8, 3, 0, 632, "mountain ne"},
        {7, 4, 0, 635, "mountain sw"},
        {8, 4, 0, 634, "mountain se"},
        {8, 6, 1, 604, "feature B, quarter a"},
        {9, 7, 1, 607, "feature B, quarter d"},
        {2, 9, 1, 103, "coast w"},
        {10, 10, 1, 999, "an explicit tile wins over the grid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world->field(c.x, c.y)[field::kTerrainClass], c.terrainClass) << c.what;
        EXPECT_EQ(world->field(c.x, c.y)[field::kTileCode], c.tile) << c.what;
    }

    // A land tip: water on three sides points the end tile away from its land side.
    errors.clear();
    // Field (2, 2) has water to the north, west and east and land to the south, so it becomes the
    // end 400. Field (2, 3) has land north and south of it and becomes the bridge 501.
    auto tip = CompileMap(
        "~ ~ ~ . . . . . . .\n~ . ~ . . . . . . .\n~ . ~ . . . . . . .\n. . . . . . . . . .\n"
        ". . . . . . . . . .\n. . . . . . . . . .\n. . . . . . . . . .\n. . . . . . . . . .\n"
        ". . . . . . . . . .\n. . . . . . . . . .\n",
        errors);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->field(2, 2)[field::kTileCode], 400) << "end pointing north";
    EXPECT_EQ(tip->field(2, 3)[field::kTileCode], 501) << "bridge with water east and west";
}

// Spaces are dropped, so "~ . ^" is stored as "~.^" and a string index equals the column counted
// from 0. If the text has fewer lines than the grid has rows, the remaining rows stay empty.
TerrainGrid GridOf(const std::string& rows) {
    TerrainGrid grid;
    std::istringstream in(rows);
    for (std::string& row : grid) {
        std::string line;
        std::getline(in, line);
        for (char c : line)
            if (c != ' ') row += c;
    }
    return grid;
}

// Painting changes the grid only when the result derives cleanly; blocks are painted whole.
TEST(ScenarioSource, PaintingKeepsTheGridDerivable) {
    const std::string start =
        "~ ~ ~ ~ ~ ~ ~ ~ ~ ~\n"
        "~ . . . . . . . . .\n"
        "~ . ^ ^ . . . . . .\n"
        "~ . ^ ^ . . . . . .\n"
        "~ . . . . . . . . .\n"
        "~ ~ ~ ~ ~ . . . . .\n"
        "~ ~ ~ ~ ~ . . . . .\n"
        "~ ~ ~ ~ ~ . . . . .\n"
        "~ ~ ~ ~ ~ . . . . .\n"
        "~ ~ ~ ~ ~ . . . . .\n";
    // Here x and y count from 0, unlike World::field. Painting 'A' at (9, 9) would leave the grid,
    // so the 2 x 2 block shifts to columns and rows 8 and 9. Painting water at (3, 3) first turns
    // the whole mountain at (2, 2) to (3, 3) into plain land and then floods that one field.
    struct Case {
        int x, y;
        char brush;
        const char* problem;                            // empty: painted
        std::vector<std::pair<int, std::string>> rows;  // rows expected afterwards (0-based)
        const char* what;
    } cases[] = {
        {5, 1, '~', "", {{1, "~....~...."}}, "water into the coast"},
        {4, 2, '~', "touches water", {}, "water beside a mountain"},
        {2, 7, '.', "single land field", {}, "a one-field island"},
        {6, 2, '3', "", {{2, "~.^^..3..."}}, "one land field among others"},
        {9, 9, 'A', "", {{8, "~~~~~...AA"}, {9, "~~~~~...AA"}}, "a feature at the edge moves in"},
        {3, 3, '~', "", {{2, "~........."}, {3, "~..~......"}}, "water on a mountain: a lake where it stood"},
        {5, 7, 'B', "touches water", {}, "a feature beside the sea"},
        {3, 2, '4', "", {{2, "~..4......"}, {3, "~........."}}, "one field over a mountain clears the block"},
    };
    for (const Case& c : cases) {
        // Each case paints a fresh copy, so the cases do not depend on one another or on their
        // order.
        TerrainGrid grid = GridOf(start);
        // PaintGrid works on the grid in place and returns the reasons for refusing; an empty list
        // means the brush was applied.
        const std::vector<GridProblem> problems = PaintGrid(grid, c.x, c.y, c.brush);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems[0].message);
            for (const auto& [row, text] : c.rows) EXPECT_EQ(grid[static_cast<std::size_t>(row)], text) << c.what;
        } else {
            ASSERT_FALSE(problems.empty()) << c.what;
            EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << c.what << ": " << problems[0].message;
            EXPECT_EQ(grid, GridOf(start)) << c.what << ": the grid must stay as it was";
        }
    }
}

TEST(ScenarioSource, MistakesAreReportedWithTheirLine) {
    const std::string flat = ". . . . . . . . . .\n";
    // For the line limit, " class 1" has 8 characters, so 9000 copies make 72000, past the 65536
    // allowed.
    auto repeat = [](const std::string& part, int n) {
        std::string g;
        for (int i = 0; i < n; ++i) g += part;
        return g;
    };
    auto rows = [&](int n) { return repeat(flat, n); };
    struct Case {
        std::string source;
        std::string error;
    } cases[] = {
        {"title \"x\"\n", "line 1: a statement before the first [section]"},
        {"[module a]\ntitel \"x\"\n", "line 2: unknown module statement \"titel\""},
        {"[module a]\ntitle \"open\n", "line 2: a quoted text is not closed"},
        {"[module a]\ntitle \"" + std::string(256, 'x') + "\"\n", "line 2: title is longer than 255 characters"},
        {"[module a]\nvalue 100 1\n", "line 2: value number must be 0..99"},
        {"[module ../a]\n", "line 1: \"../a\" cannot be a file name"},
        {"[map a]\n[map a]\n", "line 2: a second [map a]"},
        {"[map a]\nlord 5 castle 1 1\n", "line 2: lord number must be 1..4"},
        {"[map a]\nsite 1 city at 2\n", "line 2: missing site y"},
        {"[map a]\nlord 1 castle x 1\n", "line 2: castle x must be a whole number, not \"x\""},
        {"[map a]\n", "line 1: map a has no grid"},
        {"[map a]\ngrid\n" + rows(3) + ". . .\n", "line 6: a map row needs 10 fields, this one has 3"},
        {"[map a]\ngrid\n" + rows(9) + ". . . . . . . . . Z\n", "line 12: unknown map character 'Z' (see the legend)"},
        {"[map a]\ngrid\n^ ^ . . . . . . . .\n" + rows(9),
         "line 2: map field 1 1: mountain '^' is not part of a 2 x 2 block"},
        {"[map a]\ngrid\nA A ~ . . . . . . .\nA A . . . . . . . .\n" + rows(8),
         "line 2: map field 1 1: feature 'A' touches water"},
        {"[map a]\ngrid\n. ~ . . . . . . . .\n~ . ~ . . . . . . .\n. ~ . . . . . . . .\n" + rows(7),
         "line 2: map field 2 2: a single land field surrounded by water has no tile"},
        {"[module a]\n[map b]\ngrid\n" + rows(10) + "[map c]\ngrid\n" + rows(10),
         "line 1: module a must name its .map file: the source has 2 such sections"},
        {"[monsters a]\n101 1 0 2 0 \"x\" p\n", "line 2: monster number must be 1..100"},
        {"[items a]\n1 1 1 3 0 0 0 0 \"x\" p\n", "line 2: missing short name"},
        // The words of one line are held at once, some 20 bytes for each byte of the line: a line is
        // refused before that could grow with the size of the source.
        {"[map a]\nfield 1 1" + repeat(" class 1", 9000) + "\n", "line 2: the line is longer than 65536 characters"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        ParseScenarioSource(c.source, errors);
        ASSERT_FALSE(errors.empty()) << c.source;
        // Just the first error has to match, so one mistake may cause further messages without
        // failing the case.
        EXPECT_EQ(errors[0], c.error) << c.source;
    }
}

// The source lies alone in a new folder, so no neighbouring source can supply a section it lacks.
// Findings about the scenario belong in `out`; `err` must stay empty even when the check fails.
std::string CheckOutput(const std::string& source, const fs::path& data, bool expectOk) {
    TempFolder work;
    WriteText(work.path() / "s.scn", source);
    std::ostringstream out, err;
    EXPECT_EQ(CheckTarget(work.path() / "s.scn", data, out, err), expectOk) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    return out.str();
}

TEST(ScenarioTool, CheckFindsWhatMakesAScenarioUnplayable) {
    std::string source = ReadBytes(fs::path(VARNHOLT_SOURCE_DIR) / "tests/fixtures/scenarios/fixtures.scn");
    // The untouched fixture has to pass first, or the errors expected below could not be put down
    // to the edits. The empty data path means that no picture is reported as missing.
    EXPECT_EQ(CheckOutput(source, {}, true), "");

    // A wall of water across the flat map; lord 3's castle and a city in the sea; no theme site;
    // the level 10 monster and item gone.
    auto replace = [&](const std::string& from, const std::string& to) {
        // The edits change the first match, including its exact spacing, so realigning the columns
        // of the fixture breaks them. The ASSERT leaves just the lambda; the test goes on with
        // that edit not made.
        const auto at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        source.replace(at, from.size(), to);
    };
    const std::string flatRow = "  . . . . . . . . . .\n";
    const auto gridAt = source.find("grid\n");
    // A row has 22 characters, line break included, so the search starts 88 after "grid", while
    // row 5 begins at 93 (5 for "grid" and its line break plus 4 * 22). The first match is
    // therefore row 5, which becomes water across the full width.
    source.replace(source.find(flatRow, gridAt + 4 * flatRow.size()), flatRow.size(), "  ~ ~ ~ ~ ~ ~ ~ ~ ~ ~\n");
    replace("lord 3 castle 2 9", "lord 3 castle 2 5");
    replace("site 2 city at 5 2", "site 2 city at 7 5");
    replace("site 1 theme at 5 5\nsite 2", "site 1 shrine at 5 5\nsite 2");
    replace("10   10    0    2     0     \"Rat 10\"", "10   9     0    2     0     \"Rat 10\"");
    replace("10   1    10    3 ", "10   1    9     3 ");

    TempFolder data;
    // Empty files will do, as the check asks whether a picture exists. m1_sword_g.jpg is left out
    // on purpose to cause the picture error expected below.
    for (const char* picture : {"m1_rat.jpg", "m1_rat_red.jpg", "m1_sword.jpg"}) WriteText(data.path() / picture, "");
    const std::string out = CheckOutput(source, data.path(), false);
    // With row 5 under water, lord 1 in the north is cut off from rows 6 to 10, which is 50
    // fields, and lord 4 in the south from rows 1 to 4, which is 40. The message lists the first
    // five fields and then an ellipsis.
    for (const char* expected : {
             "fixture: error: the castle of lord 3 at (2, 5) is not on an enterable field\n",
             "fixture: error: site 2 at (7, 5) is not on an enterable field\n",
             "fixture: error: 50 enterable field(s) cannot be reached from the castle of lord 1: (1, 6) (2, 6) (3, 6) "
             "(4, 6) (5, 6) ...\n",
             "fixture: error: 40 enterable field(s) cannot be reached from the castle of lord 4: (1, 1) (2, 1) (3, 1) "
             "(4, 1) (5, 1) ...\n",
             "fixture: error: scenario 1 needs its main theme site (kind -1)\n",
             "fixture: error: no monster of level 10\n",
             "fixture: error: no item of level 10\n",
             "fixture: error: item 1 (Sword 1): the picture m1_sword_g.jpg is not in ",
         })
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin:\n" << out;
    EXPECT_EQ(out.find("m1_rat"), std::string::npos) << "the monster pictures are there";
}

// A module may use the sections of another source in its folder, as the shipped scenarios share
// their monster and item files; one that no source holds is still an error.
TEST(ScenarioTool, CheckTakesMissingSectionsFromTheSourcesBesideIt) {
    TempFolder work;
    const std::string fixtures = ReadBytes(fs::path(VARNHOLT_SOURCE_DIR) / "tests/fixtures/scenarios/fixtures.scn");
    // Takes everything from the flat map to the end of the fixtures, so that section has to stay
    // ahead of the monsters and items the two modules below need. If the marker were gone, substr
    // would throw.
    WriteText(work.path() / "shared.scn", fixtures.substr(fixtures.find("[map flat]")));
    WriteText(work.path() / "own.scn", "[module own]\ntitle \"Own\"\nmap flat\nmonsters basic\nitems basic\n");
    WriteText(work.path() / "lost.scn", "[module lost]\ntitle \"Lost\"\nmap flat\nmonsters basic\nitems none\n");
    std::ostringstream out, err;
    EXPECT_TRUE(CheckTarget(work.path() / "own.scn", {}, out, err)) << out.str() << err.str();
    // Both streams must still be empty at this point, because the next check writes to the same
    // ones. It also shows that the faulty lost.scn in the same folder does not disturb the check
    // of own.scn.
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_FALSE(CheckTarget(work.path() / "lost.scn", {}, out, err));
    EXPECT_NE(err.str().find("module lost: [items none] is neither in this source nor in another source beside it"),
              std::string::npos)
        << err.str();
}

TEST(ScenarioTool, CompiledFixturesLoadIntoTheGame) {
    varnholt::testing::TestGame t;
    t.game.folders.data = VARNHOLT_SCENARIO_FIXTURES;
    // The module has to be read before the scenario data, because its texts name the map, monster
    // and item files to load.
    ASSERT_TRUE(ReadModuleFile(t.game, "twolords"));
    ASSERT_TRUE(ReadScenarioData(t.game));
    const World& w = t.game.world;
    EXPECT_EQ(w.moduleTexts[kModuleTitle], "Two lords");
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(w.lords[l][lord::kInPlay], l % 2 == 0 ? 1 : 0) << "lord " << l;

    for (const char* name : {"fixture", "sharedmap"}) {
        // Clears what the previous module left in the world, such as lords 1 and 3 being out of
        // play, so the checks below see only this load. `w` refers to the same world and needs no
        // renewal.
        ResetWorld(t.game.world);
        ASSERT_TRUE(ReadModuleFile(t.game, name));
        EXPECT_EQ(w.moduleTexts[kModuleMapName], "flat");
        ASSERT_TRUE(ReadScenarioData(t.game));
        for (int l = 1; l <= 4; ++l) EXPECT_EQ(w.lords[l][lord::kInPlay], 1) << name;
        EXPECT_EQ(w.lords[3][lord::kCastleY], 9) << name;
        EXPECT_EQ(w.monsterTexts.get(10, monster::kNameText), "Rat 10");
        EXPECT_EQ(w.itemTexts.get(10, item::kShortNameText), "S10");
    }
    // A dialog opened during any of the three loads would show up here, even if the load itself
    // returned true.
    EXPECT_TRUE(t.port.dialogs.empty());
}

// The exit codes are 0 for success, 2 for a wrong command line and 1 when a well-formed command
// fails. The streams collect the output of all the calls, so the texts are searched for rather
// than compared whole.
TEST(ScenarioTool, CommandLine) {
    std::ostringstream out, err;
    EXPECT_EQ(RunScenarioTool({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("compile SOURCE OUTDIR"), std::string::npos);
    EXPECT_EQ(RunScenarioTool({"compile", "only-one"}, out, err), 2);
    TempFolder work;
    EXPECT_EQ(RunScenarioTool({"decompile", (work.path() / "nothing").string(), work.path().string()}, out, err), 1);
    EXPECT_NE(err.str().find("nothing.mod: no such module file"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace varnholt::scenario
