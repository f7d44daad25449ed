// The settings program's window over a real general data file in a temporary user folder: what it
// shows, what "Exit without saving" and "Save changes & Exit" leave in the file, files without the
// switches, and files that cannot be read or written.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "settings/screens/settings_window.h"

using varnholt::Folders;
using varnholt::ResolveDataFolder;
using varnholt::settings::TVarnholtSettingsF;
namespace fs = std::filesystem;

namespace {

using Records = std::vector<int32_t>;

// Each value goes through uint32_t so that negatives shift cleanly, and its four bytes come out
// lowest first whatever the machine's own byte order: 7 becomes 07 00 00 00 and -1 becomes FF FF
// FF FF. Record n, counted from 0, therefore starts at byte 4 * n.
std::string Encode(const Records& records) {
    std::string bytes;
    for (int32_t value : records)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
    return bytes;
}

// Binary mode keeps the bytes untranslated on every platform, and opening the stream this way
// empties a file that already exists, so nothing of an older content remains behind a shorter one.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, so a missing file fails the comparison with
// the expected bytes instead of throwing.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A user folder of its own for one test, removed afterwards.
struct Home {
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the homes of one run: the first ends in "-1", the second in "-2".
    Home() {
        static int counter = 0;
        path = fs::temp_directory_path() / ("varnholtcfg-test-" + std::to_string(QCoreApplication::applicationPid()) +
                                            "-" + std::to_string(++counter));
        // A run that was cut short may have left a folder under a process id that is now in use
        // again, so the place is cleared before it is made.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // The error_code form does not throw on a failed removal, which would end the program from
    // inside a destructor. The tests declare their Home before the window, so the window is
    // destroyed first and the folder after it.
    ~Home() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path file() const { return path / "GeneralData.int"; }
    // The last two folders are the same temporary one, so what the window writes there lands where
    // the tests look; only the data folder is the real one.
    Folders folders() const { return Folders{ResolveDataFolder(""), path, path}; }
    fs::path path;
};

// Answers the next error message box with OK and keeps its text. Fails the test when none shows.
class MessageCatcher {
public:
    // A modal message box runs its own event loop inside the call that opens it, and the timer
    // keeps firing there. The catcher must therefore exist before that call, or the box would wait
    // for a click that never comes. The lambda holds `this`, so the object has to stay where it
    // was built.
    MessageCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null both when nothing modal is open and when the modal widget is not
            // a message box; either way the timer just tries again 5 ms later.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is taken before accept(), since accepting ends the box's loop and its
                // owner may then destroy it. A second box would be answered too, which is why the
                // tests compare the number of texts with 1.
                texts_.push_back(box->text());
                box->accept();
            }
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

struct Shown {
    bool sound, music, tooltips;
};

// The window's children are found by object name: "Sound" leads to "SoundCheck" here and to
// "SoundLabel" in Label(). An unknown name gives null, which the callers use unchecked, so
// renaming a widget in the window means changing the names here too.
QCheckBox* Box(TVarnholtSettingsF& w, const char* name) {
    return w.findChild<QCheckBox*>(QString::fromLatin1(name) + "Check");
}
QString Label(TVarnholtSettingsF& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromLatin1(name) + "Label")->text();
}
// Unlike Box() and Label(), this takes the whole object name, such as "SaveButton".
QPushButton* Button(TVarnholtSettingsF& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

Shown Ticks(TVarnholtSettingsF& w) {
    return {Box(w, "Sound")->isChecked(), Box(w, "Music")->isChecked(), Box(w, "Tooltips")->isChecked()};
}

// Mouse clicks need a window that is really on the screen. QVERIFY returns only from this helper:
// a timeout is recorded as a failure, but the calling test goes on.
void Open(TVarnholtSettingsF& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus "_data" supplies
// its rows, so the two names must change together.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSwitchesOfTheFile_data() {
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("music");
        QTest::addColumn<int>("tooltips");
        QTest::addColumn<QString>("soundLabel");
        QTest::addColumn<QString>("musicLabel");
        QTest::addColumn<QString>("tooltipsLabel");
        QTest::newRow("1,0,1") << 1 << 0 << 1 << "Sound (On)"
                               << "Music (Off)"
                               << "Tool-tips (On)";
        QTest::newRow("0,1,0") << 0 << 1 << 0 << "Sound (Off)"
                               << "Music (On)"
                               << "Tool-tips (Off)";
        // Only exactly 1 counts as on.
        QTest::newRow("2,-1,1") << 2 << -1 << 1 << "Sound (Off)"
                                << "Music (Off)"
                                << "Tool-tips (On)";
    }
    void showsTheSwitchesOfTheFile() {
        QFETCH(int, sound);
        QFETCH(int, music);
        QFETCH(int, tooltips);
        Home home;
        // The switches are the last three of the six records; 4, 2 and 9 stand in the progress
        // records before them. The row "2,-1,1" must show off, off and on.
        const std::string bytes = Encode({4, 2, 9, sound, music, tooltips});
        WriteBytes(home.file(), bytes);

        TVarnholtSettingsF w(home.folders());
        QVERIFY(w.LoadSettings());
        Open(w);
        const Shown shown = Ticks(w);
        QCOMPARE(shown.sound, sound == 1);
        QCOMPARE(shown.music, music == 1);
        QCOMPARE(shown.tooltips, tooltips == 1);
        // QTEST compares with the named column of the current row, so these labels need no QFETCH.
        QTEST(Label(w, "Sound"), "soundLabel");
        QTEST(Label(w, "Music"), "musicLabel");
        QTEST(Label(w, "Tooltips"), "tooltipsLabel");
        QCOMPARE(ReadBytes(home.file()), bytes);  // reading a complete file writes nothing

        QCOMPARE(w.size(), QSize(439, 575));  // the switches, then the rows of the settings file
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.findChild<QLabel*>("TitlePanel")->text(), QString("Game settings:"));
        QCOMPARE(Button(w, "ExitButton")->text(), QString("Exit without saving"));
        // The doubled ampersand is Qt's way to write a plain one in a button's text; a single one
        // would mark a shortcut letter. text() returns it doubled.
        QCOMPARE(Button(w, "SaveButton")->text(), QString("Save changes && Exit"));
    }

    void exitWithoutSavingLeavesTheFileAsItWas() {
        Home home;
        // Odd contents a rewrite would change: a switch holding 2 and bytes beyond the six records.
        const std::string bytes = Encode({5, 2, 9, 2, 0, 1}) + "tail";
        WriteBytes(home.file(), bytes);
        TVarnholtSettingsF w(home.folders());
        QVERIFY(w.LoadSettings());
        Open(w);
        // The spy has to be connected before the click that closes the window, because it counts
        // only signals sent after its creation.
        QSignalSpy closed(&w, &TVarnholtSettingsF::Closed);

        // One click flips each switch once: the file's 2, 0, 1 shows as off, off, on, and after
        // the clicks as on, on, off.
        for (const char* name : {"Sound", "Music", "Tooltips"}) QTest::mouseClick(Box(w, name), Qt::LeftButton);
        const Shown shown = Ticks(w);
        QVERIFY(shown.sound && shown.music && !shown.tooltips);
        QCOMPARE(Label(w, "Sound"), QString("Sound (On)"));
        QCOMPARE(Label(w, "Music"), QString("Music (On)"));
        QCOMPARE(Label(w, "Tooltips"), QString("Tool-tips (Off)"));
        QCOMPARE(ReadBytes(home.file()), bytes);  // a click writes nothing yet

        QTest::mouseClick(Button(w, "ExitButton"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(ReadBytes(home.file()), bytes);
    }

    void savingWritesTheSwitchesAndKeepsTheProgress() {
        Home home;
        const Records progress{INT32_MIN, -1, INT32_MAX};
        // The progress records hold the extremes of int32_t and -1, so a save that narrowed them
        // or changed their sign would show in the bytes.
        WriteBytes(home.file(), Encode({INT32_MIN, -1, INT32_MAX, 1, 2, 1}));
        TVarnholtSettingsF w(home.folders());
        QVERIFY(w.LoadSettings());
        Open(w);
        QSignalSpy closed(&w, &TVarnholtSettingsF::Closed);

        QTest::mouseClick(Box(w, "Sound"), Qt::LeftButton);     // off
        QTest::mouseClick(Box(w, "Tooltips"), Qt::LeftButton);  // off
        QTest::mouseClick(Box(w, "Tooltips"), Qt::LeftButton);  // on again
        QTest::mouseClick(Button(w, "SaveButton"), Qt::LeftButton);

        QCOMPARE(closed.count(), 1);
        // Sound off, music still off (it held 2), tool-tips on; records 1 to 3 exactly as read.
        QCOMPARE(ReadBytes(home.file()), Encode({INT32_MIN, -1, INT32_MAX, 0, 0, 1}));
    }

    void aFileWithoutTheSwitchesIsCompletedBeforeTheWindowShows_data() {
        QTest::addColumn<QByteArray>("before");  // empty: no file at all
        QTest::addColumn<QByteArray>("after");
        auto bytes = [](const Records& r) { return QByteArray::fromStdString(Encode(r)); };
        QTest::newRow("three records") << bytes({7, 3, 12}) << bytes({7, 3, 12, 1, 1, 1});
        // The switches the file holds keep their values; only the missing ones are on.
        QTest::newRow("four records") << bytes({7, 3, 12, 0}) << bytes({7, 3, 12, 0, 1, 1});
        // These are 22 bytes: five whole records and two stray bytes. The stray bytes must give
        // way to the sixth record, not stay in front of it, so the result is 24 bytes long.
        QTest::newRow("five records and a half") << bytes({7, 3, 12, 0, 0}) + "ab" << bytes({7, 3, 12, 0, 0, 1});
        // With no file the progress records start at 1, 1, 0 and the three switches are on.
        QTest::newRow("no file") << QByteArray() << bytes({1, 1, 0, 1, 1, 1});
    }
    void aFileWithoutTheSwitchesIsCompletedBeforeTheWindowShows() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Home home;
        if (!before.isEmpty()) WriteBytes(home.file(), before.toStdString());

        TVarnholtSettingsF w(home.folders());
        QVERIFY(w.LoadSettings());
        // The file is compared before show() is ever called, so it is LoadSettings() that
        // completes it.
        QVERIFY(!w.isVisible());
        QCOMPARE(QByteArray::fromStdString(ReadBytes(home.file())), after);
        // Only the lowest byte of the record is read, which is enough because the rows expect just
        // 0 or 1 in the switches. Record 3, the sound, is at byte 12.
        auto on = [&after](int record) { return after[record * 4] == 1; };
        const Shown shown = Ticks(w);
        QCOMPARE(shown.sound, on(3));
        QCOMPARE(shown.music, on(4));
        QCOMPARE(shown.tooltips, on(5));
        QCOMPARE(Label(w, "Sound"), QString(on(3) ? "Sound (On)" : "Sound (Off)"));
    }

    void anUnreadableFileIsReportedAndLeftAlone_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        // The length is given because the bytes contain zeros, at which a plain literal would end.
        // Three bytes do not fill even one record.
        QTest::newRow("too short") << false << QByteArray("\x01\x00\x00", 3) << "too short";
        // The system's wording for this case varies, so the expected problem is empty, and
        // contains() is true for an empty text.
        QTest::newRow("a folder of that name") << true << QByteArray() << "";
    }
    void anUnreadableFileIsReportedAndLeftAlone() {
        QFETCH(bool, folder);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        Home home;
        if (folder) fs::create_directory(home.file());
        else WriteBytes(home.file(), bytes.toStdString());

        TVarnholtSettingsF w(home.folders());
        // It is created before LoadSettings(), which opens its message box before it returns.
        MessageCatcher messages;
        QVERIFY(!w.LoadSettings());
        QCOMPARE(messages.texts().size(), 1);
        const QString text = messages.texts().front();
        QVERIFY2(text.contains(QString::fromStdString(home.file().string())), qPrintable(text));
        QVERIFY2(text.contains("could not be read: ") && text.contains(problem), qPrintable(text));
        if (folder) QVERIFY(fs::is_directory(home.file()));
        else QCOMPARE(QByteArray::fromStdString(ReadBytes(home.file())), bytes);
    }

    void aFailedSaveIsReportedAndTheWindowStaysOpen() {
        Home home;
        const std::string bytes = Encode({3, 2, 5, 1, 1, 1});
        WriteBytes(home.file(), bytes);
        TVarnholtSettingsF w(home.folders());
        QVERIFY(w.LoadSettings());
        Open(w);
        QSignalSpy closed(&w, &TVarnholtSettingsF::Closed);

        // The file's place turns into a folder: the new file cannot be renamed over it.
        fs::remove(home.file());
        // The folder is given something inside so that it is not empty and cannot simply be
        // replaced or removed as an empty one could.
        fs::create_directories(home.file() / "inside");
        QTest::mouseClick(Box(w, "Music"), Qt::LeftButton);
        {
            MessageCatcher messages;
            QTest::mouseClick(Button(w, "SaveButton"), Qt::LeftButton);
            // Exactly one message: none would mean a silent failure, two a repeated report.
            QCOMPARE(messages.texts().size(), 1);
            const QString text = messages.texts().front();
            QVERIFY2(
                text.contains(QString::fromStdString(home.file().string())) && text.contains("could not be written: "),
                qPrintable(text));
        }
        QCOMPARE(closed.count(), 0);
        QVERIFY(w.isVisible());
        QVERIFY(fs::is_directory(home.file() / "inside"));
        // No temporary file is left behind.
        QCOMPARE(std::distance(fs::directory_iterator(home.path), fs::directory_iterator()), 1);

        // Once the place is free again, saving works.
        fs::remove_all(home.file());
        // The window still holds the click made before the failed save, so this second try writes
        // music as 0 without another change.
        QTest::mouseClick(Button(w, "SaveButton"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(ReadBytes(home.file()), Encode({3, 2, 5, 1, 0, 1}));
    }
};

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
