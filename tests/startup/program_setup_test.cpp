// The command line of the two programs as Qt's parser reads it: both option spellings, Qt's own
// options left to Qt, everything else refused with the usage; --help and --version; the window
// icon from the data folder; and the screen's size asked of a real X server before Qt starts.

#include <QProcess>
#include <QTest>
#include <map>

#include "files/folders.h"
#include "files/version.h"
#include "startup/program_setup.h"
#include "startup/screen_probe.h"

using namespace varnholt;
using varnholt::ui::CommandLine;
using varnholt::ui::ProgramIdentity;

namespace {

// The two identities differ in their option rows, which is what lets the tests check that an
// option of the game, such as --seed, is refused by the settings program.
const ProgramIdentity kGame{"varnholt", "Varnholt", "The game.", GameOptionRows()};
const ProgramIdentity kSettings{"varnholtcfg", "Varnholt settings", "The settings.", SettingsOptionRows()};

// The command goes in front because the parser takes the first argument for the program's name.
// Variables are looked up in the given map instead of the real environment, so a variable set on
// the developer's machine cannot change a result; one that is not in the map reads as empty, the
// same as unset.
CommandLine Parse(const ProgramIdentity& identity, QStringList arguments,
                  const std::map<std::string, std::string>& environment = {}) {
    arguments.prepend(QString::fromUtf8(identity.command));
    return ui::ParseCommandLine(identity, arguments, [&](std::string_view variable) {
        const auto it = environment.find(std::string(variable));
        return it == environment.end() ? std::string() : it->second;
    });
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

class ProgramSetupTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsBothSpellingsAndQtsOwnOptions_data();
    void acceptsBothSpellingsAndQtsOwnOptions();
    void refusesWithTheUsage_data();
    void refusesWithTheUsage();
    void helpListsTheOptionsWithTheirVariables();
    void versionIsTheBuildsVersion();
    void environmentStandsInForAMissingOption();
    void windowIconHasEverySizeOfTheDataFolder();
    void screenProbeAsksTheXServer();
};

void ProgramSetupTest::acceptsBothSpellingsAndQtsOwnOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("scale");
    QTest::newRow("--scale=2") << QStringList{"--scale=2"} << 2;
    QTest::newRow("--scale 2") << QStringList{"--scale", "2"} << 2;
    // Qt's option takes the next argument as its value, so "offscreen" must not be reported as a
    // stray argument, and the program's own option after it must still be read.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen", "--scale", "3"} << 3;
    // Without --scale the options keep 0, the value that stands for no scale given.
    QTest::newRow("-style=fusion -reverse") << QStringList{"-style=fusion", "-reverse"} << 0;
}

void ProgramSetupTest::acceptsBothSpellingsAndQtsOwnOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, scale);
    const CommandLine line = Parse(kGame, arguments);
    // An empty exitCode means the program should go on and start; a value means it should end with
    // that code. On failure the parser's own message is shown.
    QVERIFY2(!line.exitCode, line.error.c_str());
    QCOMPARE(line.options.scale, scale);
}

// The problem column holds only a part of the message, since the usage comes along in the same
// text.
void ProgramSetupTest::refusesWithTheUsage_data() {
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown single dash") << false << QStringList{"-f"} << "Unknown option 'f'";
    QTest::newRow("unknown double dash") << false << QStringList{"--colour"} << "Unknown option 'colour'";
    QTest::newRow("stray argument") << false << QStringList{"dragonhoard"} << "unexpected argument \"dragonhoard\"";
    QTest::newRow("missing value") << false << QStringList{"--seed"} << "Missing value after '--seed'";
    // The number must fill the whole value: "3abc" is refused, not read as 3.
    QTest::newRow("bad value") << false << QStringList{"--scale=3abc"}
                               << "--scale needs \"fit\" or a whole number from 1 to 8";
    QTest::newRow("empty home") << false << QStringList{"--home", ""} << "--home needs a folder";
    // The same option is accepted by the game, so this row shows that each program's parser knows
    // only its own rows.
    QTest::newRow("game option in settings") << true << QStringList{"--seed", "1"} << "Unknown option 'seed'";
}

void ProgramSetupTest::refusesWithTheUsage() {
    QFETCH(bool, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const ProgramIdentity& identity = settings ? kSettings : kGame;
    const CommandLine line = Parse(identity, arguments);
    // A refusal ends with code 2 and puts its text in `error`, leaving `output` empty; --help and
    // --version end with 0 and use `output`.
    QCOMPARE(line.exitCode, std::optional<int>(2));
    QVERIFY2(Contains(line.error, problem.toUtf8().constData()), line.error.c_str());
    QVERIFY2(Contains(line.error, (std::string("Usage: ") + identity.command + " [options]").c_str()),
             line.error.c_str());
    QVERIFY(line.output.empty());
}

void ProgramSetupTest::helpListsTheOptionsWithTheirVariables() {
    const CommandLine line = Parse(kGame, {"--help"});
    QCOMPARE(line.exitCode, std::optional<int>(0));
    // The parts cover an option with its value's name, the variable that can stand in for it, and
    // --version, without fixing the layout of the help.
    for (const char* part : {"Usage: varnholt [options]", "--data <DIR>", "[$VARNHOLT_DATA]", "--seed <N>",
                             "--scale <N>", "[$VARNHOLT_SCALE]", "--website <URL>", "--version"})
        QVERIFY2(Contains(line.output, part), part);
    QVERIFY2(!Contains(line.output, "platform"), "Qt's options stay out of the help");
    // This also covers the short spelling -h.
    QVERIFY2(!Contains(Parse(kSettings, {"-h"}).output, "--seed"), "the settings program has no --seed");
}

void ProgramSetupTest::versionIsTheBuildsVersion() {
    const CommandLine line = Parse(kGame, {"--version"});
    QCOMPARE(line.exitCode, std::optional<int>(0));
    // The line is compared whole, with its line break, so that scripts can rely on its form.
    QCOMPARE(line.output, "varnholt " + std::string(ProgramVersion()) + "\n");
    QVERIFY(!ProgramVersion().empty());
}

void ProgramSetupTest::environmentStandsInForAMissingOption() {
    // No arguments at all: both values can come only from the variables.
    const CommandLine fromEnvironment = Parse(kGame, {}, {{"VARNHOLT_SCALE", "2"}, {"VARNHOLT_WEBSITE", "https://w/"}});
    QVERIFY(!fromEnvironment.exitCode);
    QCOMPARE(fromEnvironment.options.scale, 2);
    QCOMPARE(fromEnvironment.options.website, std::string("https://w/"));
    const CommandLine refused = Parse(kSettings, {}, {{"VARNHOLT_SCALE", "3abc"}});
    QCOMPARE(refused.exitCode, std::optional<int>(2));
    // A bad value from the environment is refused like one from the command line, but the message
    // names the variable, since the user typed no option.
    QVERIFY2(Contains(refused.error, "VARNHOLT_SCALE needs \"fit\" or a whole number from 1 to 8, not \"3abc\""),
             refused.error.c_str());
}

void ProgramSetupTest::windowIconHasEverySizeOfTheDataFolder() {
    const QIcon icon = ui::ProgramIcon(ResolveDataFolder(""));
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Each size must be present by itself; otherwise the desktop would scale a neighbouring one.
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // A folder without icons gives a null icon and no failure.
    QVERIFY(ui::ProgramIcon("/nonexistent").isNull());
}

// A virtual X server of a known size: the whole screen, then the free area a window manager publishes
// (a panel at the top), a window's inside under a window manager, and nothing where another Qt
// platform is named or there is no display.
void ProgramSetupTest::screenProbeAsksTheXServer() {
    // The server picks a free display and writes its number when it is ready; it keeps the root
    // window's properties when its last client leaves, as a server with a window manager does.
    QProcess server;
    // "-displayfd 1" makes the server write its display number to standard output, which QProcess
    // captures. The screen is 1024 wide, 700 high and 24 bits deep, and "-nolisten tcp" keeps the
    // server to local connections.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                          QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x700x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(server.waitForStarted(), "Xvfb did not start");
    // The number arrives only when the server takes connections, so waiting for the line also
    // waits for the server; a fixed pause would be either too short or wasteful.
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
    // The server writes the bare number, while DISPLAY needs a colon before it: "99" becomes
    // ":99".
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    // The test's own Qt application chose its platform when it started, so changing these
    // variables now affects only the probe and the programs started below.
    qputenv("DISPLAY", display.toLatin1());
    qunsetenv("QT_QPA_PLATFORM");
    QCOMPARE(ui::ScreenProbe(false).area(), QSize(1024, 700));
    // No free area has been published yet, so a window may use the whole screen just as full
    // screen does.
    QCOMPARE(ui::ScreenProbe(true).area(), QSize(1024, 700));
    QProcess panel;
    // The environment is copied after DISPLAY was changed, so xprop talks to the virtual server.
    panel.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // The four numbers are x, y, width and height of the free area: a panel of 30 at the top
    // leaves 700 - 30 = 670. "32c" stores them as 32-bit cardinals, the form window managers
    // publish.
    panel.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                 QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("0,30,1024,670")});
    QVERIFY(panel.waitForFinished() && panel.exitCode() == 0);
    QCOMPARE(ui::ScreenProbe(true).area(), QSize(1024, 670));
    // Full screen covers the panel, so the published area must not reduce it.
    QCOMPARE(ui::ScreenProbe(false).area(), QSize(1024, 700));
    // Under a window manager a window's inside is the free area less the frame drawn around it (the
    // manager publishes the whole screen as free: there is no panel); full screen has no frame.
    QProcess manager;
    manager.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(manager.waitForStarted(), "openbox did not start");
    QTRY_VERIFY_WITH_TIMEOUT(ui::ScreenProbe(true).area().height() < 680, 10000);
    const QSize inside = ui::ScreenProbe(true).area();
    // The frame's thickness depends on the window manager's theme, so the size is held between
    // bounds instead of compared exactly.
    QVERIFY2(inside.width() > 1000 && inside.width() <= 1024 && inside.height() > 620,
             qPrintable(QStringLiteral("%1 x %2").arg(inside.width()).arg(inside.height())));
    QCOMPARE(ui::ScreenProbe(false).area(), QSize(1024, 700));
    manager.terminate();
    QVERIFY(manager.waitForFinished());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // An empty size is the answer for "not known" here: the named platform is not X, although the
    // server is still running and DISPLAY points to it.
    QVERIFY(ui::ScreenProbe(false).area().isEmpty());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The reverse case: the X platform is named, but there is no display to ask.
    qunsetenv("DISPLAY");
    QVERIFY(ui::ScreenProbe(false).area().isEmpty());
    qputenv("QT_QPA_PLATFORM", platform);
    // DISPLAY was unset above, so without an earlier value it can stay as it is.
    if (!oldDisplay.isEmpty()) qputenv("DISPLAY", oldDisplay);
    server.terminate();
    QVERIFY(server.waitForFinished());
}

// QTEST_MAIN creates the application object before the first test; the icon test needs it, since
// Qt builds its images on top of it.
QTEST_MAIN(ProgramSetupTest)
#include "program_setup_test.moc"
