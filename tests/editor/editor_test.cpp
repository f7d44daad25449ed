// The scenario editor driven offscreen as an author would: painting and placing on the map, saving
// (compared with what varnholt-scenario makes of the saved source), every shipped scenario saved
// back unchanged, undo and redo, the live check, and the questions about unsaved changes.

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/model/scenario_document.h"
#include "editor/screens/castle_panel.h"
#include "editor/screens/editor_window.h"
#include "editor/screens/map_canvas.h"
#include "editor/screens/problem_list.h"
#include "editor/screens/site_panel.h"
#include "files/scenario_files.h"
#include "support/temp_folder.h"
#include "world/properties.h"

using namespace varnholt;
using namespace varnholt::editor;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Answers the editor's questions: each message box gets the next queued button text (a box with no
// answer queued is cancelled with its last button), each text dialog the next queued text.
class Answerer {
public:
    Answerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    void Queue(const QString& answer) { answers_.push_back(answer); }
    const QStringList& asked() const { return asked_; }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked_ << box->text();
            const QString answer = answers_.empty() ? QString() : answers_.front();
            if (!answers_.empty()) answers_.pop_front();
            QAbstractButton* chosen = box->buttons().isEmpty() ? nullptr : box->buttons().last();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer) chosen = b;
            if (chosen) chosen->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            asked_ << input->labelText();
            input->setTextValue(answers_.empty() ? QString() : answers_.front());
            if (!answers_.empty()) answers_.pop_front();
            input->accept();
        }
    }
    QTimer timer_;
    std::deque<QString> answers_;
    QStringList asked_;
};

QPoint FieldCentre(int x, int y) { return MapCanvas::FieldOrigin(x, y) + QPoint(25, 25); }

// An editor over the build's data and a user folder of its own.
struct Editor {
    Editor() : window(Folders{VARNHOLT_DATA_DIR, home.path()}) { window.show(); }

    void Tool(const char* name) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window.canvas(), button, {}, FieldCentre(x, y));
    }
    // Presses at one field and lets go at another, passing the fields between.
    void Drag(QPoint from, QPoint to) {
        QWidget* canvas = window.canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, FieldCentre(from.x(), from.y()));
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, FieldCentre(at.x(), at.y()),
                             canvas->mapToGlobal(FieldCentre(at.x(), at.y())), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, FieldCentre(to.x(), to.y()));
    }
    QStringList Problems() const {
        QStringList texts;
        QListWidget* list = window.problems()->list();
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    QListWidgetItem* Problem(const QString& text) const {
        QListWidget* list = window.problems()->list();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text) return list->item(i);
        return nullptr;
    }
    const ScenarioState& state() { return window.session().state(); }

    testing::TempFolder home;
    EditorWindow window;
    Answerer answers;
};

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    // A map made from the blank one with the mouse, saved: the files are what the scenario tool
    // compiles from the saved source, and the tool's check says what the editor's list says.
    void PaintingAndPlacingSavesWhatTheCompilerMakes() {
        Editor e;
        e.Tool("Brush_~");
        for (int x = 1; x <= kMapSize; ++x) e.Click(x, 1);
        const int before = e.window.session().history().count();
        e.Drag({1, 2}, {1, 6});  // the west coast in one stroke
        QCOMPARE(e.window.session().history().count(), before + 1);
        e.Tool("Brush_A");
        e.Click(5, 4);
        e.Tool("Brush_^");
        e.Click(10, 10);  // moved in: the massif covers (9, 9) to (10, 10)
        e.Tool("CastleTool1");
        e.Click(3, 7);
        e.Tool("CastleTool2");
        e.Click(8, 3);
        e.Tool("SiteTool1");
        e.Click(6, 8);
        e.Tool("SiteTool-1");
        e.Click(8, 6);
        auto* title = e.window.findChild<QLineEdit*>(QStringLiteral("Title"));
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("Painted land"));
        QTest::keyClick(title, Qt::Key_Return);

        const scenario::MapRecords& map = e.state().map;
        QCOMPARE(map.field(1, 1)[field::kTileCode], 0);
        QCOMPARE(map.field(2, 2)[field::kTileCode], 303);  // water north and west: corner nw
        QCOMPARE(map.field(1, 7)[field::kTileCode], 100);  // coast with water to the north
        QCOMPARE(map.field(6, 5)[field::kTileCode], 603);  // the forest's bottom right quarter
        QCOMPARE(map.field(9, 9)[field::kTileCode], 633);
        QCOMPARE(map.field(9, 9)[field::kTerrainClass], 0);
        QCOMPARE(map.lords[2][lord::kCastleX], 8);
        QCOMPARE(map.sites[2][site::kKind], -1);
        QCOMPARE(e.window.session().ErrorCount(), 0);

        QVERIFY(e.window.SaveUnder("painted"));
        QVERIFY(e.answers.asked().isEmpty());
        QVERIFY(!e.window.session().IsModified());
        QCOMPARE(FilesIn(e.home.path()), (std::vector<std::string>{"painted.map", "painted.mod", "painted.scn"}));
        // Test play starts the game on what was saved, at the difficulty beside the button.
        e.window.findChild<QComboBox*>(QStringLiteral("Difficulty"))->setCurrentIndex(5);
        QCOMPARE(e.window.TestPlayArguments(),
                 (QStringList{"--data", VARNHOLT_DATA_DIR, "--home", QString::fromStdString(e.home.path().string()),
                              "--scenario", "painted", "--difficulty", "6"}));

        testing::TempFolder out;
        QProcess tool;
        tool.start(QStringLiteral(VARNHOLT_SCENARIO_TOOL),
                   {QStringLiteral("compile"), QString::fromStdString((e.home.path() / "painted.scn").string()),
                    QString::fromStdString(out.path().string())});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(FilesIn(out.path()), (std::vector<std::string>{"painted.map", "painted.mod"}));
        for (const char* file : {"painted.mod", "painted.map"})
            QVERIFY2(ReadBytes(out.path() / file) == ReadBytes(e.home.path() / file), file);

        // The check names the same warnings (only two lords) as the list under the map.
        tool.start(QStringLiteral(VARNHOLT_SCENARIO_TOOL),
                   {QStringLiteral("check"), QStringLiteral("--data"), QStringLiteral(VARNHOLT_DATA_DIR),
                    QString::fromStdString((e.home.path() / "painted.scn").string())});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), e.Problems().size());
        for (const QString& problem : e.Problems())
            QVERIFY2(lines.contains(QStringLiteral("painted: warning: ") + problem.left(1).toLower() + problem.mid(1)),
                     qPrintable(problem));
    }

    // Every scenario of the game opens from its source and saves back to the build's own files; the
    // shared monster and item files stay the game's (nothing in the user folder would shadow them).
    void ShippedScenariosSaveBackByteIdentical() {
        int scenarios = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "data/scenarios")) {
            std::string error;
            if (entry.path().extension() != ".scn" || ScenarioDocument::ModulesIn(entry.path(), error).empty())
                continue;
            ++scenarios;
            const std::string name = entry.path().stem().string();
            Editor e;
            QVERIFY2(e.window.OpenFile(QString::fromStdString(entry.path().string())), name.c_str());
            QVERIFY2(!e.window.session().IsModified(), name.c_str());
            e.answers.Queue(QStringLiteral("Save under this name"));
            QVERIFY2(e.window.SaveUnder(name), name.c_str());
            QCOMPARE(FilesIn(e.home.path()), (std::vector<std::string>{name + ".map", name + ".mod", name + ".scn"}));
            for (const char* extension : {kModuleExtension, kMapExtension})
                QVERIFY2(ReadBytes(e.home.path() / (name + extension)) ==
                             ReadBytes(fs::path(VARNHOLT_DATA_DIR) / (name + extension)),
                         (name + extension).c_str());
        }
        QCOMPARE(scenarios, 13);

        // The compiled files open too, and the same holds.
        Editor e;
        QVERIFY(e.window.OpenFile(QStringLiteral(VARNHOLT_DATA_DIR "/dragonhoard.mod")));
        e.answers.Queue(QStringLiteral("Save under this name"));
        QVERIFY(e.window.SaveUnder("dragonhoard"));
        QVERIFY(ReadBytes(e.home.path() / "dragonhoard.map") ==
                ReadBytes(fs::path(VARNHOLT_DATA_DIR) / "dragonhoard.map"));
    }

    // Each edit is one step back and forth; the title carries the unsaved mark until the history is
    // back where it was saved; closing with changes asks.
    void UndoRedoRoundTrip() {
        Editor e;
        std::vector<ScenarioState> states{e.state()};
        e.Tool("Brush_~");
        e.Click(1, 1);
        states.push_back(e.state());
        e.Tool("CastleTool3");
        e.Click(4, 4);
        states.push_back(e.state());
        auto* title = e.window.findChild<QLineEdit*>(QStringLiteral("Title"));
        title->setText(QStringLiteral("Steps"));
        emit title->editingFinished();
        states.push_back(e.state());
        auto* table = e.window.findChild<QTableWidget*>(QStringLiteral("PropertyTable"));
        e.window.findChild<QComboBox*>(QStringLiteral("RecordChoice"))
            ->setCurrentText(QStringLiteral("Scenario settings"));
        table->item(7, 2)->setText(QStringLiteral("42"));  // setting 7
        states.push_back(e.state());
        QCOMPARE(e.state().map.scenarioSettings[7], 42);
        QCOMPARE(e.window.session().history().count(), 4);
        for (std::size_t i = 1; i < states.size(); ++i) QVERIFY(!(states[i] == states[i - 1]));
        QVERIFY(e.window.isWindowModified());

        QUndoStack& history = e.window.session().history();
        for (int step = 3; step >= 0; --step) {
            history.undo();
            QVERIFY(e.state() == states[static_cast<std::size_t>(step)]);
        }
        QVERIFY(!e.window.isWindowModified());
        QVERIFY(!e.window.session().IsModified());
        for (std::size_t step = 1; step < states.size(); ++step) {
            history.redo();
            QVERIFY(e.state() == states[step]);
        }
        QVERIFY(e.window.isWindowModified());

        e.answers.Queue(QStringLiteral("Cancel"));
        QVERIFY(!e.window.close());
        QVERIFY(e.window.isVisible());
        e.answers.Queue(QStringLiteral("Don't save"));
        QVERIFY(e.window.close());
        QCOMPARE(e.answers.asked().size(), 2);
        QVERIFY(FilesIn(e.home.path()).empty());
    }

    // The check under the map follows the edits; a click on a finding shows what it is about.
    void LiveCheckListsAProblemAndClearsItWhenFixed() {
        Editor e;
        e.Tool("CastleTool1");
        e.Click(3, 3);
        e.Tool("CastleTool2");
        e.Click(3, 3);
        const QString shared = QStringLiteral("Lords 1 and 2 share a castle field");
        QListWidgetItem* item = e.Problem(shared);
        QVERIFY2(item, qPrintable(e.Problems().join('\n')));
        emit e.window.problems()->list()->itemClicked(item);
        QVERIFY(e.window.tabs()->currentWidget() == e.window.findChild<CastlePanel*>());
        QCOMPARE(e.window.session().selection().lord, 2);
        e.Click(7, 7);
        QVERIFY(!e.Problem(shared));

        e.Tool("SiteTool1");
        e.Click(5, 5);
        e.Tool("Brush_~");
        e.Click(5, 5);
        const QString wet = QStringLiteral("Site 1 at (5, 5) is not on an enterable field");
        item = e.Problem(wet);
        QVERIFY2(item, qPrintable(e.Problems().join('\n')));
        emit e.window.problems()->list()->itemClicked(item);
        QVERIFY(e.window.tabs()->currentWidget() == e.window.findChild<SitePanel*>());
        QCOMPARE(e.window.session().selection().site, 1);
        e.Tool("Brush_.");
        e.Click(5, 5);
        QVERIFY(!e.Problem(wet));

        // A brush the grid cannot take is refused with the map unchanged.
        e.Tool("Brush_^");
        e.Click(1, 1);
        const ScenarioState before = e.state();
        e.Tool("Brush_~");
        e.Click(3, 1);  // beside the massif at (1, 1) to (2, 2)
        QVERIFY(e.state() == before);
    }

    // Files the editor cannot use are refused with the file and the problem named; the scenario on
    // screen stays as it was.
    void BadFilesAreRefusedWithTheirProblem() {
        testing::TempFolder files;
        auto write = [&](const char* name, const std::string& bytes) {
            std::ofstream(files.path() / name, std::ios::binary) << bytes;
            return QString::fromStdString((files.path() / name).string());
        };
        const struct {
            QString path;
            const char* expected;
        } cases[] = {
            {write("broken.scn", "[module broken]\ntitle \"Broken\nmap broken\n"),
             "broken.scn:2: a quoted text is not closed"},
            {QStringLiteral(VARNHOLT_SOURCE_DIR "/data/scenarios/beasts.scn"), "holds no [module] section"},
            {write("short.mod", std::string(300, '\x01')), "short.mod"},
            {write("lost.scn", "[module lost]\nmap nowhere\nmonsters beasts\nitems armoury\n"),
             "The map \"nowhere\" of module lost"},
            {QString::fromStdString((files.path() / "missing.mod").string()), "missing.mod: no such module file"},
        };
        Editor e;
        e.Tool("CastleTool1");
        e.Click(2, 2);
        const ScenarioState before = e.state();
        for (const auto& c : cases) {
            e.answers.Queue(QStringLiteral("Don't save"));
            QVERIFY2(!e.window.OpenFile(c.path), qPrintable(c.path));
            QVERIFY2(!e.answers.asked().isEmpty() && e.answers.asked().last().contains(QString::fromLatin1(c.expected)),
                     qPrintable(e.answers.asked().isEmpty() ? QString() : e.answers.asked().last()));
            QVERIFY(e.state() == before);
        }
    }

    // Saving asks before it replaces what it should not replace silently, and refuses names that
    // cannot be file names.
    void SavingAsksBeforeReplacing() {
        Editor e;
        e.Tool("CastleTool1");
        e.Click(2, 2);
        QVERIFY(!e.window.SaveUnder("two words"));
        QVERIFY(e.answers.asked().last().contains(QStringLiteral("cannot be a scenario name")));

        // One of the game's own names: cancelled, nothing written.
        e.answers.Queue(QStringLiteral("Save anyway"));
        e.answers.Queue(QStringLiteral("Cancel"));
        QVERIFY(!e.window.SaveUnder("dragonhoard"));
        QVERIFY(e.answers.asked().last().contains(QStringLiteral("one of the game's own scenarios")));
        QVERIFY(FilesIn(e.home.path()).empty());

        // A source written by hand: replaced only when the author agrees.
        std::ofstream(e.home.path() / "mine.scn") << "# my notes\n[module mine]\n";
        e.answers.Queue(QStringLiteral("Save anyway"));
        e.answers.Queue(QStringLiteral("Replace"));  // another scenario of that name
        e.answers.Queue(QStringLiteral("Cancel"));   // but written by hand
        QVERIFY(!e.window.SaveUnder("mine"));
        QVERIFY(e.answers.asked().last().contains(QStringLiteral("was written by hand")));
        QCOMPARE(ReadBytes(e.home.path() / "mine.scn"), std::string("# my notes\n[module mine]\n"));
        QVERIFY(e.window.session().IsModified());
    }
};

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
