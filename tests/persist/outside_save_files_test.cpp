// The save files as a player's folder may hold them: a folder, a FIFO, a link to /dev/zero, a 10 MB
// line or a link out of the folder in the place of the slot descriptions, the autosave or a slot's
// file. The game says which file is wrong and how, or replaces the file when it writes it, and goes
// on without waiting or reading without end.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "persist/savegame.h"
#include "persist/savegame_files.h"
#include "persist/savegame_slots.h"
#include "support/hostile_files.h"
#include "support/test_game.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using testing::Hostile;
using testing::TestGame;

std::size_t FileSize(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(file, ec)) ? static_cast<std::size_t>(fs::file_size(file)) : 0;
}

struct Reader {
    const char* name;
    const char* file;
    // Reads (or writes) as the game does; the game's dialogs are on the port.
    void (*run)(TestGame& t, const fs::path& file);
    // A piece of the error shown for each kind; nullptr where the game goes on without a word.
    std::map<Hostile, const char*> wrong;
};

// The save screen reads the descriptions each time it opens.
void OpenSaveScreen(TestGame& t, const fs::path&) { RefreshSaveScreen(t.game); }

// Each human lord's turn starts with the autosave, which keeps the newest pair when it is whole.
void StartTurn(TestGame& t, const fs::path& file) {
    WriteAutosave(t.game);
    if (t.port.dialogs.empty()) {
        EXPECT_EQ(FileSize(file), kSavegameIntBytes) << "the new autosave replaced it";
    }
}

// "Load" of slot 1, whose number file is whole.
void LoadSlot(TestGame& t, const fs::path&) {
    std::ofstream(t.home.path() / "Savegame01.int", std::ios::binary) << std::string(kSavegameIntBytes, '\0');
    EXPECT_FALSE(LoadGame(t.game, 1));
}

const Reader kReaders[] = {
    {"SlotDescriptions",
     kSlotNamesFileName,
     OpenSaveScreen,
     {{Hostile::Folder, "is a folder"},
      {Hostile::Fifo, "is not a regular file (a named pipe)"},
      {Hostile::DevZero, "is not a regular file (a device)"},
      {Hostile::HugeLine, nullptr},  // its first five records are descriptions
      {Hostile::OutsideLink, nullptr}}},
    {"Autosave",
     "Autosave.int",
     StartTurn,
     {{Hostile::Folder, "Autosave.int\" is a folder"},  // it cannot be replaced
      {Hostile::Fifo, nullptr},
      {Hostile::DevZero, nullptr},
      {Hostile::HugeLine, nullptr},
      {Hostile::OutsideLink, nullptr}}},
    {"SlotTexts",
     "Savegame01.str",
     LoadSlot,
     {{Hostile::Folder, "Savegame01.str\" is a folder"},
      {Hostile::Fifo, "Savegame01.str\" is not a regular file (a named pipe)"},
      {Hostile::DevZero, "Savegame01.str\" is not a regular file (a device)"},
      {Hostile::HugeLine, "Savegame01.str\": the file has 10485761 bytes, 1617408 expected"},
      {Hostile::OutsideLink, "Savegame01.str\": the file has 8290 bytes, 1617408 expected"}}},
};

struct Row {
    const Reader* reader;
    Hostile kind;
};

class OutsideSaveFiles : public ::testing::TestWithParam<Row> {};

TEST_P(OutsideSaveFiles, SayWhatIsWrongWithTheFileAndTheGameGoesOn) {
    const Reader& reader = *GetParam().reader;
    const Hostile kind = GetParam().kind;
    const char* wrong = reader.wrong.at(kind);
    TestGame t;
    const fs::path outside = t.home.path() / "outside";
    const fs::path file = t.home.path() / reader.file;
    MakeHostile(file, kind, outside);
    if (wrong) t.port.Expect(Dialog::Error);

    {
        const testing::Watchdog watchdog(60);  // a FIFO that blocks, or /dev/zero read to its end
        reader.run(t, file);
    }

    EXPECT_TRUE(t.port.ScriptDone());
    if (wrong) {
        ASSERT_FALSE(t.port.dialogs.empty());
        EXPECT_NE(t.port.dialogs.front().text.find(wrong), std::string::npos) << t.port.dialogs.front().text;
    }
    // Nothing is left half-way (a staged file, a file moved aside, a marker).
    for (const auto& entry : fs::directory_iterator(t.home.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    // A link out of the folder is never written through.
    if (kind == Hostile::OutsideLink) {
        EXPECT_EQ(FileSize(outside / "passwd"), testing::OutsideText().size());
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Reader& reader : kReaders)
        for (Hostile kind : testing::kEveryHostile) rows.push_back({&reader, kind});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideSaveFiles, ::testing::ValuesIn(Rows()), [](const auto& info) {
    return std::string(info.param.reader->name) + "_" + NameOf(info.param.kind);
});

}  // namespace
}  // namespace varnholt
