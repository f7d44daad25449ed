// A save stopped at any one of its file calls, by a kill or a failing disk: afterwards the slot loads
// either the old game or the new one, never a mix, the save screen's list describes what the slot
// holds, and what the save reported is true.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "persist/faulty_file_ops.h"
#include "persist/savegame.h"
#include "persist/savegame_files.h"
#include "persist/savegame_slots.h"
#include "persist/savegame_test_layout.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::FaultyFileOps;
using testing::TempFolder;
using testing::TestGame;
namespace fs = std::filesystem;

constexpr int kSlot = 2;

// Read whole in one go: a byte at a time, a savegame takes a second in the sanitized build.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A game in progress whose lord 2 holds `gold`.
void StartGame(World& w, uint32_t seed, int32_t gold) {
    testing::FillGameInProgress(w, seed);
    w.lords[w.currentLord][lord::kInPlay] = 1;
    w.dungeonActive = 0;
    w.lords[2][lord::kGold] = gold;
}

// A game with the five descriptions, as the slot's files and "Savegamedata.str" hold them.
struct SlotContent {
    SavegameBytes bytes;
    std::string names;

    SlotContent(uint32_t seed, int32_t gold, std::array<std::string, kSaveSlots> descriptions) {
        auto world = std::make_unique<World>();
        StartGame(*world, seed, gold);
        bytes = EncodeSavegame(*world);
        names = EncodeSlotNames(descriptions);
    }
};

// What the next start of the game finds in the slot: the recovery the start runs, the save screen's
// row, and the game a load gives. (The file calls skip the flushes, which only make the test wait
// for the disk.)
struct NextStart {
    explicit NextStart(const fs::path& home) : game(port, std::make_unique<SeededRandom>(1), Folders{home, home}) {
        FaultyFileOps files;
        RecoverSaves(game, files);
        RefreshSaveScreen(game);
        description = game.saveScreen.row(kSlot).description;
        loads = game.saveScreen.row(kSlot).loadEnabled;
        if (loads) {
            EXPECT_TRUE(LoadGame(game, kSlot, files));
        }
        EXPECT_TRUE(port.dialogs.empty()) << port.dialogs[0].text;
    }
    testing::FakePort port;
    Game game;
    std::string description;
    bool loads = false;
};

struct FaultCase {
    const char* name;
    FaultyFileOps::Fault fault;  // Kill: nothing reaches the disk from that call on; Fail: that call alone fails
    bool slotHoldsAGame;
};

TEST(SaveStoppedAtEveryStep, SlotHoldsTheOldGameOrTheNewOneAndTheSaveSaysWhich) {
    const SlotContent before(1, 111, {"", "the old game", "", "", ""});
    const SlotContent after(2, 222, {"", "the new game", "", "typed but never saved", ""});
    for (const FaultCase& c : {FaultCase{"kill over a game", FaultyFileOps::Fault::Kill, true},
                               FaultCase{"kill into an empty slot", FaultyFileOps::Fault::Kill, false},
                               FaultCase{"one failing call over a game", FaultyFileOps::Fault::Fail, true}}) {
        bool sawOld = false, sawNew = false, ranThrough = false;
        // Stopped at file call 1, 2, ... and finally at none, when the save runs through.
        for (int at = 1; !ranThrough; ++at) {
            SCOPED_TRACE(std::string(c.name) + ", stopped at file call " + std::to_string(at));
            TempFolder home;
            const Folders folders{home.path(), home.path()};
            const SaveSlotFiles slot = SlotFiles(folders, kSlot);
            std::ofstream(slot.names(), std::ios::binary) << (c.slotHoldsAGame ? before.names : EncodeSlotNames({}));
            if (c.slotHoldsAGame) {
                std::ofstream(slot.ints(), std::ios::binary) << before.bytes.ints;
                std::ofstream(slot.texts(), std::ios::binary) << before.bytes.texts;
            }

            FaultyFileOps ops(c.fault, at);
            const SaveResult result = WriteSaveSlot(ops, slot, after.bytes, after.names);
            ranThrough = !ops.faulted();

            NextStart next(home.path());
            const bool isNew = Bytes(slot.ints()) == after.bytes.ints;
            const std::vector<std::string> found{Bytes(slot.names()), Bytes(slot.texts()), Bytes(slot.ints())};
            if (isNew) {
                EXPECT_TRUE(found == (std::vector<std::string>{after.names, after.bytes.texts, after.bytes.ints}));
                EXPECT_EQ(next.description, "the new game");
                EXPECT_EQ(next.game.saveScreen.row(4).description, "typed but never saved");
                ASSERT_TRUE(next.loads);
                EXPECT_EQ(next.game.world.lords[2][lord::kGold], 222);
            } else if (c.slotHoldsAGame) {
                EXPECT_TRUE(found == (std::vector<std::string>{before.names, before.bytes.texts, before.bytes.ints}));
                EXPECT_EQ(next.description, "the old game");
                ASSERT_TRUE(next.loads);
                EXPECT_EQ(next.game.world.lords[2][lord::kGold], 111);
            } else {
                EXPECT_EQ(found[0], EncodeSlotNames({}));
                EXPECT_EQ(next.description, "");
                EXPECT_FALSE(next.loads);
            }
            const std::vector<std::string> slotFiles{"Savegame02.int", "Savegame02.str", "Savegamedata.str"};
            const std::vector<std::string> emptySlot{"Savegamedata.str"};
            EXPECT_EQ(Listing(home.path()), isNew || c.slotHoldsAGame ? slotFiles : emptySlot)
                << "nothing staged is left, and an empty slot stays without files";

            // What the save reported holds: saved, nothing changed, or finished by the recovery.
            EXPECT_EQ(isNew, result.outcome != SaveOutcome::NotSaved) << result.error;
            EXPECT_EQ(result.error.empty(), result.outcome == SaveOutcome::Saved);
            sawOld = sawOld || !isNew;
            sawNew = sawNew || isNew;
        }
        EXPECT_TRUE(sawOld && sawNew) << c.name;
    }
}

// The player's "Save" over a game where the number file cannot be moved in (a rename that fails,
// as it may where the folder cannot take hard links, or a disk that stops there): the dialog says
// what the slot holds, and the list agrees.
TEST(SaveStoppedAtEveryStep, TheDialogSaysWhatTheSlotHolds) {
    struct Case {
        const char* name;
        FaultyFileOps::Fault fault;
        const char* said;
        bool loadsBeforeRecovery;
        int32_t goldAfterRecovery;
    };
    for (const Case& c :
         {Case{"the rename fails", FaultyFileOps::Fault::Fail, "still hold what they held before", true, 111},
          Case{"the disk stops at the rename", FaultyFileOps::Fault::Kill,
               "The save is finished the next time a slot is used or the game starts", false, 222}}) {
        SCOPED_TRACE(c.name);
        TestGame t;
        StartGame(t.game.world, 1, 111);
        RefreshSaveScreen(t.game);
        EditSlotDescription(t.game, kSlot, "the old game");
        ASSERT_TRUE(SaveGame(t.game, kSlot));
        StartGame(t.game.world, 2, 222);
        EditSlotDescription(t.game, kSlot, "the new game");

        FaultyFileOps ops(c.fault, "Savegame02.int");
        t.port.Expect(Dialog::Error);
        EXPECT_FALSE(SaveGame(t.game, kSlot, ops));
        ASSERT_EQ(t.port.dialogs.size(), 1u);
        EXPECT_NE(t.port.dialogs[0].text.find(c.said), std::string::npos) << t.port.dialogs[0].text;
        EXPECT_NE(t.port.dialogs[0].text.find((t.home.path() / "Savegame02.int").string()), std::string::npos);
        // An unfinished save is not offered for loading; its description is that of the game it will hold.
        const std::string holds = c.goldAfterRecovery == 222 ? "the new game" : "the old game";
        RefreshSaveScreen(t.game);
        EXPECT_EQ(t.game.saveScreen.row(kSlot).loadEnabled, c.loadsBeforeRecovery);
        EXPECT_EQ(t.game.saveScreen.row(kSlot).description, holds);

        NextStart next(t.home.path());
        EXPECT_EQ(next.game.world.lords[2][lord::kGold], c.goldAfterRecovery);
        EXPECT_EQ(next.description, holds);
    }
}

// The recovery itself may be killed too: whatever it had done, the next recovery completes the
// save or undoes it. Small stand-in contents keep the many rounds quick.
TEST(SaveStoppedAtEveryStep, AKilledRecoveryIsCompletedByTheNextOne) {
    const SavegameBytes newBytes{"new numbers", "new texts"};
    const std::string newNames = "new descriptions";
    for (const bool slotHoldsAGame : {true, false}) {
        for (int saveAt = 1;; ++saveAt) {
            bool saveFinished = false;
            for (int recoverAt = 1;; ++recoverAt) {
                SCOPED_TRACE("save killed at " + std::to_string(saveAt) + ", recovery at " + std::to_string(recoverAt));
                TempFolder home;
                const Folders folders{home.path(), home.path()};
                const SaveSlotFiles slot = SlotFiles(folders, kSlot);
                std::ofstream(slot.names(), std::ios::binary) << "old descriptions";
                if (slotHoldsAGame) {
                    std::ofstream(slot.ints(), std::ios::binary) << "old numbers";
                    std::ofstream(slot.texts(), std::ios::binary) << "old texts";
                }
                FaultyFileOps save(FaultyFileOps::Fault::Kill, saveAt);
                WriteSaveSlot(save, slot, newBytes, newNames);
                saveFinished = !save.faulted();
                FaultyFileOps recover(FaultyFileOps::Fault::Kill, recoverAt);
                RecoverSaveFiles(recover, folders);
                FaultyFileOps whole;
                EXPECT_EQ(RecoverSaveFiles(whole, folders), "");

                const std::vector<std::string> found{Bytes(slot.names()), Bytes(slot.texts()), Bytes(slot.ints())};
                const std::vector<std::string> old{"old descriptions", slotHoldsAGame ? "old texts" : "",
                                                   slotHoldsAGame ? "old numbers" : ""};
                const std::vector<std::string> saved{newNames, newBytes.texts, newBytes.ints};
                EXPECT_TRUE(found == old || found == saved) << found[0] << " / " << found[1] << " / " << found[2];
                EXPECT_EQ(Listing(home.path()).size(), slotHoldsAGame || found == saved ? 3u : 1u);
                if (!recover.faulted()) break;
            }
            if (saveFinished) break;
        }
    }
}

// An autosave killed at any of its file calls, then the recovery of the next start: the newest and
// the previous pair are both the old ones or both moved on by one, never a mix.
TEST(SaveStoppedAtEveryStep, AnAutosaveKeepsBothPairsOldOrMovesBothOn) {
    const SavegameBytes older{"older numbers", "older texts"}, old{"old numbers", "old texts"},
        fresh{"new numbers", "new texts"};
    for (int at = 1;; ++at) {
        SCOPED_TRACE("killed at file call " + std::to_string(at));
        TempFolder home;
        const Folders folders{home.path(), home.path()};
        const SaveSlotFiles files = AutosaveFiles(folders);  // previous texts, numbers; newest texts, numbers
        for (const auto& [file, bytes] : {std::pair{files.files[0].target, older.texts},
                                          {files.files[1].target, older.ints},
                                          {files.files[2].target, old.texts},
                                          {files.files[3].target, old.ints}})
            std::ofstream(file, std::ios::binary) << bytes;
        FaultyFileOps save(FaultyFileOps::Fault::Kill, at);
        WriteAutosaveFiles(save, folders, fresh, &old);
        FaultyFileOps whole;
        EXPECT_EQ(RecoverSaveFiles(whole, folders), "");
        std::vector<std::string> found;
        for (const SaveSlotFiles::File& file : files.files) found.push_back(Bytes(file.target));
        const std::vector<std::string> before{older.texts, older.ints, old.texts, old.ints};
        const std::vector<std::string> after{old.texts, old.ints, fresh.texts, fresh.ints};
        EXPECT_TRUE(found == before || found == after) << found[0] << " / " << found[2];
        EXPECT_EQ(Listing(home.path()).size(), 4u) << "nothing staged is left";
        if (!save.faulted()) {
            EXPECT_TRUE(found == after);
            break;
        }
    }
}

// Files a kill left behind while the progress file or the descriptions were written atomically are
// removed at the next start; files of the player's that only look alike stay.
TEST(SaveStoppedAtEveryStep, LeftTemporaryFilesAreRemovedAtStart) {
    TestGame t;
    const std::vector<std::string> left{".GeneralData.int.a1B2c3", ".Savegamedata.str.XyZ987"};
    const std::vector<std::string> kept{".GeneralData.int.toolong1", "GeneralData.int.a1B2c3", ".notes.txt.a1B2c3"};
    for (const auto& name : left) std::ofstream(t.home.path() / name) << "x";
    for (const auto& name : kept) std::ofstream(t.home.path() / name) << "x";
    RecoverSaves(t.game);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(t.home.path()), expected);
}

}  // namespace
}  // namespace varnholt
