// The settings and key files as a program reads them at its start: the key file is read where the
// settings say and its defaults are written only into the config folder; what cannot be used is told
// briefly, naming the file; a settings file that is not one is left alone when the settings are saved.

#include <QTest>

#include <filesystem>
#include <fstream>

#include "files/file_ops.h"
#include "kit/key_file.h"
#include "startup/player_files.h"
#include "startup/settings_file.h"
#include "support/hostile_files.h"
#include "support/temp_folder.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

// The three program folders and "outside" are neighbours under one root, so "../outside" seen from
// the config folder leads to outside(). These functions only build paths; a test that needs a
// folder creates it.
struct Home {
    testing::TempFolder root;
    Folders folders() const { return Folders{root.path() / "data", root.path() / "user", root.path() / "config"}; }
    fs::path outside() const { return root.path() / "outside"; }
};

// Counts one character more per text, as if each stood on a line of its own: "ab" and "c" give 5.
std::size_t Length(const std::vector<std::string>& texts) {
    std::size_t length = 0;
    for (const std::string& text : texts) length += text.size() + 1;
    return length;
}

}  // namespace

class PlayerFilesTest : public QObject {
    Q_OBJECT

private slots:
    void keyDefaultsAreWrittenOnlyIntoTheConfigFolder_data();
    void keyDefaultsAreWrittenOnlyIntoTheConfigFolder();
    void aKeyFileOfManyBadLinesIsToldBriefly();
    void settingsThatAreNoFileAreNotWrittenOver_data();
    void settingsThatAreNoFileAreNotWrittenOver();
};

void PlayerFilesTest::keyDefaultsAreWrittenOnlyIntoTheConfigFolder_data() {
    QTest::addColumn<QString>("keyFile");  // the setting; %1 is the test's root folder
    QTest::addColumn<QString>("written");  // the file holding the defaults afterwards, or empty
    QTest::newRow("the default name") << "keys.txt"
                                      << "config/keys.txt";
    QTest::newRow("another name in the config folder") << "mine.txt"
                                                       << "config/mine.txt";
    // The path climbs out of the config folder, so the defaults are expected under the plain name
    // in that folder, and "outside" must not come into being.
    QTest::newRow("a path out of the config folder") << "../outside/deep/dir/keys.txt"
                                                     << "config/keys.txt";
    // For a full path nothing is written anywhere; the empty second column makes the test skip its
    // look at the written file.
    QTest::newRow("a full path elsewhere") << "%1/outside/deep/dir/keys.txt"
                                           << "";
}

void PlayerFilesTest::keyDefaultsAreWrittenOnlyIntoTheConfigFolder() {
    QFETCH(QString, keyFile);
    QFETCH(QString, written);
    Home home;
    PlayerSettings settings;
    // The root folder is known only once Home exists, so the rows carry %1 in its place; rows
    // without it pass through unchanged.
    settings.keyFile = keyFile.replace("%1", QString::fromStdString(home.root.path().string())).toStdString();
    std::vector<std::string> problems;

    const KeyBindings keys = ui::ReadPlayerKeys(home.folders(), settings, problems);

    // A key file that is not there yet is no problem to tell: the defaults apply quietly.
    QVERIFY(problems.empty());
    QVERIFY(keys.of(KeyCommand::Hire) == DefaultKeys(KeyCommand::Hire));
    QVERIFY2(!fs::exists(home.outside()), "no folder is made outside the config folder");
    if (!written.isEmpty()) {
        // The file must hold exactly the text made from default-constructed bindings, not merely
        // exist.
        const FileRead read = ReadRegularFile(home.root.path() / written.toStdString(), kKeyFileLimit);
        QCOMPARE(read.bytes, KeyFileText(KeyBindings{}));
    }
}

void PlayerFilesTest::aKeyFileOfManyBadLinesIsToldBriefly() {
    Home home;
    fs::create_directories(home.outside());
    const fs::path file = home.outside() / "passwd";
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the keys are read.
    std::ofstream(file, std::ios::binary) << testing::OutsideText();
    PlayerSettings settings;
    settings.keyFile = file.string();
    std::vector<std::string> problems;

    ui::ReadPlayerKeys(home.folders(), settings, problems);

    // The first kShownKeyFileProblems bad lines are told one by one, and a single closing message
    // counts the rest, so the list stays the same length however long the file is.
    QCOMPARE(problems.size(), kShownKeyFileProblems + 1);
    const std::string quoted = "The key file \"" + file.string() + "\"";
    QCOMPARE(problems.front(), quoted +
                                   ", line 1 (\"user0:x:1000:100:A user:/home/u:/bin/sh\"): no \"=\" between the "
                                   "command and its keys; the line is ignored");
    QCOMPARE(problems.back(), quoted + " has 195 more problems.");
    // The limit on the whole length also catches messages that are few but quote very long lines.
    QVERIFY(Length(problems) < 1500);
}

void PlayerFilesTest::settingsThatAreNoFileAreNotWrittenOver_data() {
    QTest::addColumn<int>("kind");
    // Each kind but OutsideLink becomes a row named after it. The kind travels as an int, which
    // spares registering the enum with Qt's type system.
    for (testing::Hostile kind : testing::kEveryHostile)
        if (kind != testing::Hostile::OutsideLink) QTest::newRow(testing::NameOf(kind)) << static_cast<int>(kind);
}

void PlayerFilesTest::settingsThatAreNoFileAreNotWrittenOver() {
    QFETCH(int, kind);
    Home home;
    const fs::path file = home.folders().config / kSettingsFileName;
    // The config folder has to exist before something can be put in the settings file's place.
    fs::create_directories(file.parent_path());
    MakeHostile(file, static_cast<testing::Hostile>(kind), home.outside());
    const testing::Watchdog watchdog(30);
    ProgramOptions options;
    options.fullScreen = true;  // written into the settings file when it differs
    std::vector<std::string> problems;

    const PlayerSettings settings = ui::ReadPlayerSettings(home.folders(), options, problems);

    // The option from the command line still counts although the settings could neither be read
    // nor saved.
    QVERIFY(settings.fullScreen);
    QCOMPARE(problems.size(), std::size_t{2});  // the read, and the write that was not made
    // find() giving 0 means the message begins with the quoted path, so the player sees first
    // which file is meant.
    for (const std::string& problem : problems)
        QVERIFY2(problem.find("\"" + file.string() + "\" is") == 0, problem.c_str());
    // symlink_status() looks at the entry itself and does not follow a link. If the entry is a
    // regular file, it must still have its 10 * 1048576 + 1 = 10485761 bytes; a settings file
    // written over it would be far smaller.
    QVERIFY(!fs::is_regular_file(fs::symlink_status(file)) || fs::file_size(file) == (10u << 20) + 1);
}

QTEST_MAIN(PlayerFilesTest)
#include "player_files_test.moc"
