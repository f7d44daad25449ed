#include "persist/savegame_slots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "persist/savegame.h"
#include "persist/savegame_files.h"
#include "persist/savegame_test_layout.h"
#include "program/program_start.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;
namespace fs = std::filesystem;

// Read whole in one go: a byte at a time, a savegame takes a second in the sanitized build.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::string Record(const std::string& text) {
    std::string record;
    AppendTextRecord(record, text);
    return record;
}

void StartGame(World& w, uint32_t seed) {
    testing::FillGameInProgress(w, seed);
    w.lords[w.currentLord][lord::kInPlay] = 1;
    w.dungeonActive = 0;
}

TEST(SaveScreen, FreshInstallationOnlyLoadsNothing) {
    TestGame t;
    RefreshSaveScreen(t.game);
    for (const auto& row : t.game.saveScreen.rows) {
        EXPECT_FALSE(row.loadEnabled);
        EXPECT_EQ(row.description, "");
    }
    // No game exists yet: the screen opened from the main menu offers no "Save".
    EXPECT_FALSE(t.game.saveScreen.saveEnabled);
    // The missing descriptions file is created with five empty records.
    EXPECT_EQ(Bytes(t.home.path() / kSlotNamesFileName), std::string(5 * 256, '\0'));
    EXPECT_TRUE(t.port.dialogs.empty());
}

TEST(SaveScreen, SavingWritesAllFiveDescriptionsWithUnsavedEdits) {
    TestGame t;
    StartGame(t.game.world, 1);
    RefreshSaveScreen(t.game);
    ASSERT_TRUE(t.game.saveScreen.saveEnabled);
    const std::array<std::string, 5> edits{"first", "", "before the dragon", "never saved", std::string(300, 'd')};
    for (int s = 1; s <= 5; ++s) EditSlotDescription(t.game, s, edits[static_cast<std::size_t>(s - 1)]);

    t.port.Expect(Dialog::Notice);  // an empty slot is saved without asking
    SaveLoadSave(t.game, 3);

    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kGameSaved});
    std::string expected;
    for (const auto& e : edits) expected += Record(e);
    EXPECT_EQ(Bytes(t.home.path() / kSlotNamesFileName), expected);
    EXPECT_TRUE(t.game.saveScreen.row(3).loadEnabled);
    EXPECT_FALSE(t.game.saveScreen.row(4).loadEnabled);
    EXPECT_EQ(t.game.saveScreen.row(4).description, "never saved");
}

TEST(SaveScreen, OverwritingAsksFirstAndNoWritesNothing) {
    TestGame t;
    StartGame(t.game.world, 2);
    ASSERT_TRUE(SaveGame(t.game, 1));
    RefreshSaveScreen(t.game);
    const std::string before = Bytes(t.home.path() / "Savegame01.int");
    StartGame(t.game.world, 3);
    EditSlotDescription(t.game, 1, "changed");

    t.port.Expect(Dialog::Question, 2);
    t.port.Expect(Dialog::Notice);
    SaveLoadSave(t.game, 1);

    EXPECT_EQ(t.port.DialogTexts(), (std::vector<std::string>{kSaveQuestion, kSaveRefused}));
    EXPECT_TRUE(Bytes(t.home.path() / "Savegame01.int") == before);
    EXPECT_EQ(Bytes(t.home.path() / kSlotNamesFileName), std::string(5 * 256, '\0'));
}

// The main menu's "Load a game": cancelled it leaves the menu as it was; a load of a game saved in a
// dungeon goes to the campaign, which takes the hero back into the dungeon when it becomes active.
TEST(LoadRoute, CancelledOrResumedInsideTheDungeon) {
    {
        TestGame t;
        t.port.onModal[Screen::SaveLoad] = [&] { SaveLoadBack(t.game); };
        RunLoadRoute(t.game);
        EXPECT_EQ(t.port.modalScreens, std::vector<Screen>{Screen::SaveLoad});
        EXPECT_EQ(t.game.world.dungeonActive, -1);
    }
    TestGame t;
    StartGame(t.game.world, 4);
    t.game.world.dungeonActive = 1;
    ASSERT_TRUE(SaveGame(t.game, 5));
    auto saved = std::make_unique<World>(t.game.world);
    t.game.world.gameOver = true;  // the game before was quit
    t.game.world.inDungeon = false;

    bool dungeonShownWithFlags = false;
    t.port.onModal[Screen::SaveLoad] = [&] {
        EXPECT_TRUE(t.game.saveScreen.row(5).loadEnabled);
        EXPECT_FALSE(t.game.saveScreen.saveEnabled);
        t.port.Expect(Dialog::Notice);
        SaveLoadLoad(t.game, 5);
    };
    t.port.onModal[Screen::Campaign] = [&] { ResumeLoadedDungeon(t.game); };
    t.port.onModal[Screen::Dungeon] = [&] {
        dungeonShownWithFlags = !t.game.world.dungeonClosed && t.game.world.inDungeon;
    };
    RunLoadRoute(t.game);

    EXPECT_EQ(t.port.DialogTexts(), std::vector<std::string>{kGameLoaded});
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::SaveLoad});
    EXPECT_EQ(t.port.modalScreens, (std::vector<Screen>{Screen::SaveLoad, Screen::Campaign, Screen::Dungeon}));
    EXPECT_TRUE(dungeonShownWithFlags);
    EXPECT_EQ(t.game.world.dungeonActive, 1);
    EXPECT_EQ(t.game.world.lords[2][lord::kGold], saved->lords[2][lord::kGold]);
    EXPECT_FALSE(t.game.world.campaignClosedByGameEnd);
}

}  // namespace
}  // namespace varnholt
