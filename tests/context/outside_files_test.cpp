// The readers of files that come from outside the program, each given what a player's folder may
// hold in a file's place: a folder, a FIFO, a link to /dev/zero, a 10 MB line, a link out of the
// folder. Each must say which file is wrong and how, and return at once with little memory.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "context/general_data.h"
#include "context/scenario_loader.h"
#include "files/file_ops.h"
#include "files/key_file_reader.h"
#include "files/settings_file_reader.h"
#include "support/hostile_files.h"
#include "support/test_game.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using testing::Hostile;
using testing::TestGame;

// Key names without Qt: a single letter or digit, upper-cased.
std::string PlainKeyName(std::string_view text) {
    if (text.size() != 1 || !std::isalnum(static_cast<unsigned char>(text[0]))) return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(ReadRegularFile, RefusesWhatIsNoRegularFileAndWhatIsTooLarge) {
    struct Case {
        Hostile kind;
        FileReadOutcome outcome;
        const char* error;
    };
    const Case cases[] = {
        {Hostile::Folder, FileReadOutcome::Failed, "is a folder"},
        {Hostile::Fifo, FileReadOutcome::Failed, "is not a regular file (a named pipe)"},
        {Hostile::DevZero, FileReadOutcome::Failed, "is not a regular file (a device)"},
        {Hostile::HugeLine, FileReadOutcome::Failed, "is larger than 65536 bytes"},
        {Hostile::OutsideLink, FileReadOutcome::Read, ""},  // a link is followed to a regular file
    };
    const testing::Watchdog watchdog(30);
    for (const Case& c : cases) {
        testing::TempFolder home;
        const fs::path file = home.path() / "file";
        MakeHostile(file, c.kind, home.path() / "outside");
        const FileRead read = ReadRegularFile(file, 64 * 1024);
        EXPECT_EQ(read.outcome, c.outcome) << NameOf(c.kind);
        EXPECT_EQ(read.error, c.error) << NameOf(c.kind);
        EXPECT_EQ(read.bytes, c.outcome == FileReadOutcome::Read ? testing::OutsideText() : "") << NameOf(c.kind);
    }
}

TEST(ReadRegularFile, ReadsTheStartOfALargeFileOrNothingOfAMissingOne) {
    testing::TempFolder home;
    const fs::path file = home.path() / "file";
    MakeHostile(file, Hostile::HugeLine, home.path());
    const FileRead start = ReadRegularFile(file, 24, Oversize::ReadStart);
    EXPECT_EQ(start.outcome, FileReadOutcome::Read);
    EXPECT_EQ(start.bytes, std::string(24, 'x'));

    for (const fs::path& missing : {home.path() / "none", home.path() / "dangling"}) {
        if (missing.filename() == "dangling") fs::create_symlink(home.path() / "nothing", missing);
        const FileRead none = ReadRegularFile(missing, 24);
        EXPECT_EQ(none.outcome, FileReadOutcome::Missing) << missing;
        EXPECT_TRUE(none.error.empty()) << missing;
    }
}

// One reader of a player's file as the game calls it, and what each kind of file gives.
struct Reader {
    const char* name;
    const char* file;  // in the test's folder (user and config folder in one)
    // Reads as the game does; returns what the player is told (each dialog or start-up problem).
    std::vector<std::string> (*read)(TestGame& t, const fs::path& file);
    // A piece of the message for each kind; nullptr where the file is read as data without a word.
    std::map<Hostile, const char*> wrong;
};

std::vector<std::string> ReadProgress(TestGame& t, const fs::path&) {
    ReadGeneralData(t.game);
    // The game goes on with fresh progress, and never writes over a file it could not read.
    if (!t.port.dialogs.empty()) {
        EXPECT_EQ(t.game.general, GeneralData{});
    }
    return t.port.DialogTexts();
}

std::vector<std::string> ReadSettings(TestGame&, const fs::path& file) {
    const SettingsRead read = ReadSettingsFile(file);
    EXPECT_FALSE(read.missing);
    if (!read.problems.empty()) {
        EXPECT_EQ(read.settings, PlayerSettings{});
    }
    return read.problems;
}

std::vector<std::string> ReadKeys(TestGame&, const fs::path& file) {
    const KeyFileRead read = ReadKeyFile(file, PlainKeyName);
    EXPECT_FALSE(read.missing);
    std::vector<std::string> told = read.problems;
    if (!read.fileError.empty()) told.insert(told.begin(), read.fileError);
    if (read.moreProblems > 0) told.push_back(std::to_string(read.moreProblems) + " more");
    return told;
}

std::vector<std::string> ReadCustomScenario(TestGame& t, const fs::path&) {
    const bool read = ReadModuleFile(t.game, "custom");
    EXPECT_EQ(read, t.port.dialogs.empty());
    EXPECT_NE(t.port.DialogTexts(), std::vector<std::string>{kScenarioNotFound}) << "the file is there";
    return t.port.DialogTexts();
}

const Reader kReaders[] = {
    {"Progress",
     kGeneralDataFileName,
     ReadProgress,
     {{Hostile::Folder, "is a folder"},
      {Hostile::Fifo, "is not a regular file (a named pipe)"},
      {Hostile::DevZero, "is not a regular file (a device)"},
      {Hostile::HugeLine, nullptr},  // only its first 24 bytes are records
      {Hostile::OutsideLink, nullptr}}},
    {"Settings",
     kSettingsFileName,
     ReadSettings,
     {{Hostile::Folder, "is a folder"},
      {Hostile::Fifo, "is not a regular file (a named pipe)"},
      {Hostile::DevZero, "is not a regular file (a device)"},
      {Hostile::HugeLine, "is larger than 65536 bytes"},
      {Hostile::OutsideLink, nullptr}}},  // no line of it is a setting
    {"Keys",
     kDefaultKeyFileName,
     ReadKeys,
     {{Hostile::Folder, "is a folder"},
      {Hostile::Fifo, "is not a regular file (a named pipe)"},
      {Hostile::DevZero, "is not a regular file (a device)"},
      {Hostile::HugeLine, "is larger than 65536 bytes"},
      {Hostile::OutsideLink, "line 1 (\"user0:x:1000:100:A user:/home/u:/bin/sh\"): no \"=\""}}},
    {"CustomScenario",
     "custom.mod",
     ReadCustomScenario,
     {{Hostile::Folder, "\"custom.mod\" is a folder"},
      {Hostile::Fifo, "\"custom.mod\" is not a regular file (a named pipe)"},
      {Hostile::DevZero, "\"custom.mod\" is not a regular file (a device)"},
      {Hostile::HugeLine, nullptr},  // 40960 records of "xxx...": a module, whose data files are missing
      {Hostile::OutsideLink, "\"custom.mod\" is too short: 32 of 110 records"}}},
};

struct Row {
    const Reader* reader;
    Hostile kind;
};

class OutsideFiles : public ::testing::TestWithParam<Row> {};

TEST_P(OutsideFiles, SayWhatIsWrongWithTheFileAndTheGameGoesOn) {
    const Reader& reader = *GetParam().reader;
    const Hostile kind = GetParam().kind;
    const char* wrong = reader.wrong.at(kind);
    TestGame t;
    const fs::path file = t.home.path() / reader.file;
    MakeHostile(file, kind, t.home.path() / "outside");
    if (wrong && reader.read != ReadSettings && reader.read != ReadKeys) t.port.Expect(Dialog::Error);

    const testing::Watchdog watchdog(30);  // a FIFO that blocks, or /dev/zero read to its end
    const std::vector<std::string> told = reader.read(t, file);

    EXPECT_TRUE(t.port.ScriptDone());
    if (!wrong) {
        EXPECT_TRUE(told.empty()) << told.front();
        return;
    }
    ASSERT_FALSE(told.empty());
    std::size_t length = 0;
    for (const std::string& text : told) length += text.size();
    EXPECT_NE(told.front().find(wrong), std::string::npos) << told.front();
    // The file is named (the key file's name is added by its caller), and nothing is echoed at length.
    if (reader.read != ReadKeys) {
        EXPECT_NE(told.front().find(file.filename().string()), std::string::npos);
    }
    EXPECT_LT(length, 1500u);
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Reader& reader : kReaders)
        for (Hostile kind : testing::kEveryHostile) rows.push_back({&reader, kind});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideFiles, ::testing::ValuesIn(Rows()), [](const auto& info) {
    return std::string(info.param.reader->name) + "_" + NameOf(info.param.kind);
});

TEST(KeyFile, ShowsTheFirstFewProblemsAndCountsTheRest) {
    std::string text;
    for (int i = 0; i < 500000; ++i) text += "?\n";
    text.resize(kKeyFileLimit);  // the largest key file that is read
    const KeyFileRead read = ParseKeyFile(text, PlainKeyName);
    ASSERT_EQ(read.problems.size(), kShownKeyFileProblems);
    EXPECT_EQ(read.problems.front(), "line 1 (\"?\"): no \"=\" between the command and its keys; the line is ignored");
    EXPECT_EQ(read.moreProblems, kKeyFileLimit / 2 - kShownKeyFileProblems);

    const KeyFileRead longLine = ParseKeyFile("hire = " + std::string(60000, 'Q') + "\n", PlainKeyName);
    ASSERT_EQ(longLine.problems.size(), 1u);
    EXPECT_EQ(longLine.problems.front(), "line 1 (\"hire = " + std::string(33, 'Q') + "...\"): \"" +
                                             std::string(40, 'Q') +
                                             "...\" is not a key name; \"hire\" keeps its default keys (" +
                                             KeyNames(KeyBindings{}, KeyCommand::Hire) + ")");
}

TEST(SettingsFile, ReadsWhatQtWritesAndRefusesAKeyFileOutsideTheConfigFolder) {
    testing::TempFolder home;
    const fs::path file = home.path() / kSettingsFileName;
    struct Case {
        const char* text;
        std::string keyFile;
        const char* problem;  // a piece of the one problem, or nullptr for none
    };
    const Case cases[] = {
        {"[game]\nkey-file=mine.txt\n", "mine.txt", nullptr},
        {"[game]\nkey-file=/home/me/my keys.txt\n", "/home/me/my keys.txt", nullptr},
        {"[game]\nkey-file=\"/home/me/a, b.txt\"\n", "/home/me/a, b.txt", nullptr},  // Qt quotes a comma
        {"[game]\nkey-file=/etc/passwd ; a comment\n", "/etc/passwd", nullptr},
        {"[game]\nkey-file=../outside/deep/dir/keys.txt\n", "keys.txt",
         "key-file = \"../outside/deep/dir/keys.txt\" is not a file name in the config folder or a full path"},
        {"[game]\nkey-file=sub/keys.txt\n", "keys.txt", "is not a file name"},
        {"[game]\nkey-file=..\n", "keys.txt", "is not a file name"},
        {"[game]\nkey-file=a,b\n", "keys.txt", "key-file = \"\" is not"},  // a list: no text
    };
    for (const Case& c : cases) {
        WriteText(file, c.text);
        const SettingsRead read = ReadSettingsFile(file);
        EXPECT_EQ(read.settings.keyFile, c.keyFile) << c.text;
        if (!c.problem) {
            EXPECT_TRUE(read.problems.empty()) << c.text << read.problems.front();
            continue;
        }
        ASSERT_EQ(read.problems.size(), 1u) << c.text;
        EXPECT_NE(read.problems.front().find(c.problem), std::string::npos) << read.problems.front();
        EXPECT_NE(read.problems.front().find(file.string()), std::string::npos) << read.problems.front();
    }

    // A huge value below the file's limit is quoted by its start only.
    WriteText(file, "[display]\nscale=" + std::string(60000, '7') + "\n");
    const SettingsRead huge = ReadSettingsFile(file);
    ASSERT_EQ(huge.problems.size(), 1u);
    EXPECT_LT(huge.problems.front().size(), 200u + file.string().size());
    EXPECT_EQ(huge.settings.scale, ScaleSetting{});
}

TEST(SettingsFile, ReadsEveryValueOfAFileAsTheGameWritesIt) {
    const std::string text =
        "[display]\nfullscreen=true\nscale=3\n\n[game]\nautosave=false\nkey-file=other.txt\n\n"
        "[sound]\neffects-volume=15\nmusic-volume=0\nunknown=kept\n";
    const SettingsRead read = ParseSettingsText(text, "settings.ini");
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    PlayerSettings expected;
    expected.fullScreen = true;
    expected.scale = *ParseScaleSetting("3");
    expected.autosave = false;
    expected.keyFile = "other.txt";
    expected.effectsVolume = 15;
    expected.musicVolume = 0;
    EXPECT_EQ(read.settings, expected);
}

}  // namespace
}  // namespace varnholt
