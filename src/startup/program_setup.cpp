#include "startup/program_setup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "files/version.h"
#include "kit/look.h"
#include "startup/screen_probe.h"

namespace varnholt::ui {

Q_LOGGING_CATEGORY(lcStart, "varnholt.start", QtWarningMsg)

namespace {

// Qt's own command-line options, handled by the application object. They are known to the parser
// so that it refuses only what neither the program nor Qt understands.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"qwindowicon", true},
    QtOption{"session", true},
    QtOption{"display", true},
    QtOption{"geometry", true},
    QtOption{"name", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"reverse", false},
    QtOption{"widgetcount", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"sync", false},
    QtOption{"testability", false},
};

constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CommandLine ParseCommandLine(const ProgramIdentity& identity, const QStringList& arguments,
                             const EnvironmentValue& environment) {
    QCommandLineParser parser;
    // One dash or two: "-platform offscreen" is Qt's option, "-scale 2" is read as "--scale 2".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(identity.summary));
    for (const OptionRow& row : identity.options) {
        QString description = Text(row.description);
        if (!row.environment.empty()) description += QStringLiteral(" [$%1]").arg(Text(row.environment));
        parser.addOption(QCommandLineOption(Text(row.name), description, Text(row.valueName)));
    }
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and stop."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and stop."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    // The parser names the program by the path it was started with (or not at all before the
    // application exists): the first line names it by its command instead.
    QString usage = parser.helpText();
    usage =
        QStringLiteral("Usage: %1 [options]").arg(QString::fromUtf8(identity.command)) + usage.mid(usage.indexOf('\n'));
    auto refuse = [&](const QString& problem) {
        line.error = std::string(identity.command) + ": " + problem.toStdString() + "\n" + usage.toStdString();
        line.exitCode = 2;
        return line;
    };
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    if (parser.isSet(help)) {
        line.output = usage.toStdString();
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(version)) {
        line.output = std::string(identity.command) + " " + std::string(ProgramVersion()) + "\n";
        line.exitCode = 0;
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    const GivenValue given = [&](std::string_view name) -> std::optional<std::string> {
        const QString option = Text(name);
        if (!parser.isSet(option)) return std::nullopt;
        return parser.value(option).toStdString();
    };
    if (const std::string problem = ReadOptions(identity.options, given, environment, line.options); !problem.empty())
        return refuse(QString::fromStdString(problem));
    return line;
}

std::optional<int> ReadCommandLine(const ProgramIdentity& identity, int argc, char** argv, ProgramOptions& options) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(identity, arguments, ProcessEnvironment);
    std::fputs(line.output.c_str(), stdout);
    std::fputs(line.error.c_str(), stderr);
    options = line.options;
    return line.exitCode;
}

std::optional<Folders> ResolveFolders(const ProgramIdentity& identity, const ProgramOptions& options) {
    std::string dataProblem, userProblem;
    Folders folders{ResolveDataFolder(options.dataFolder, &dataProblem),
                    ResolveUserFolder(options.userFolder, &userProblem), ResolveConfigFolder(options.userFolder)};
    for (const std::string& problem : {dataProblem, userProblem})
        if (!problem.empty()) std::fprintf(stderr, "%s: %s\n", identity.command, problem.c_str());
    if (!dataProblem.empty() || !userProblem.empty()) return std::nullopt;
    qCInfo(lcStart, "data folder %s, user folder %s, config folder %s", folders.data.c_str(), folders.user.c_str(),
           folders.config.c_str());
    return folders;
}

std::unique_ptr<QApplication> StartApplication(const ProgramIdentity& identity, const ProgramOptions& options,
                                               const PlayerSettings& settings, int& argc, char** argv) {
    if (options.scale == 0 && qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return std::make_unique<QApplication>(argc, argv);
    const bool asked = options.scale != 0;
    auto choose = [&](QSize area) {
        return ChooseScale(asked ? options.scale : settings.scale.value,
                           asked ? options.scaleFrom : std::string("the settings file's scale"), area.width(),
                           area.height());
    };
    // The application is made at the scale the X server's answer gives; if its own measure of the
    // screen disagrees (another platform, several monitors, Qt's own scaling of a dense screen), it
    // is made again at the scale that measure gives.
    const ScreenProbe probe(!settings.fullScreen);
    const QSize probed = probe.area();
    const double guess = probed.isEmpty() ? 1.0 : choose(probed).scale;
    if (guess == 1.0) qunsetenv("QT_SCALE_FACTOR");
    else qputenv("QT_SCALE_FACTOR", QByteArray::number(guess));
    // The first application takes Qt's options out of the argument list it is given, and keeps using
    // the list while it lives: when it may be made again, it gets a copy that lasts as long as the
    // program.
    static std::vector<char*> firstArguments;
    static int firstCount = 0;
    firstArguments.assign(argv, argv + argc);
    firstArguments.push_back(nullptr);
    firstCount = argc;
    auto application = std::make_unique<QApplication>(firstCount, firstArguments.data());
    QSize area;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In the screen's pixels before this program's scale factor, as the choice is made in them.
        const QSizeF measured = (settings.fullScreen ? screen->geometry() : screen->availableGeometry()).size();
        area = (measured * guess).toSize() - probe.FrameSize();
    }
    // Qt's sizes are rounded at the scale it was given: within that rounding the two measures agree,
    // and the server's exact one stands.
    const QSize difference = area - probed;
    const int rounding = static_cast<int>(std::ceil(guess));
    const bool probeHolds =
        !probed.isEmpty() && std::abs(difference.width()) <= rounding && std::abs(difference.height()) <= rounding;
    const QSize chosenFrom = probeHolds ? probed : area;
    const ScaleChoice choice = choose(chosenFrom);
    if (!choice.message.empty()) std::fprintf(stderr, "%s: %s\n", identity.command, choice.message.c_str());
    qCInfo(lcStart, "window scale %.2f on a screen area of %d x %d (the X server's answer: %d x %d, Qt's: %d x %d)",
           choice.scale, chosenFrom.width(), chosenFrom.height(), probed.width(), probed.height(), area.width(),
           area.height());
    if (choice.scale == guess) return application;
    application.reset();
    if (choice.scale == 1.0) qunsetenv("QT_SCALE_FACTOR");
    else qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.scale));
    return std::make_unique<QApplication>(argc, argv);
}

QIcon ProgramIcon(const std::filesystem::path& dataFolder) {
    QIcon icon;
    for (const int size : kIconSizes) {
        const auto file = FindFileIgnoringCase(dataFolder, "varnholt_icon_" + std::to_string(size) + ".png");
        if (file.empty()) continue;
        // Read as PNG by name: a reader left to find the format loads every image plugin and the
        // libraries they need, which delayed the first window more than the pictures take to decode.
        QImageReader reader(QString::fromStdString(file.string()), "png");
        reader.setAutoDetectImageFormat(false);
        if (const QImage picture = reader.read(); !picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

QString DialogStyleSheet() {
    return QStringLiteral(
               "QMessageBox { background: black; border: 3px solid %1; }"
               "QMessageBox QLabel { color: white; font-family: 'DejaVu Serif'; font-weight: bold; "
               "font-size: 14px; }"
               "QMessageBox QPushButton { color: white; background: rgb(40,36,32); border: 1px solid %2;"
               " padding: 4px 18px; font-family: 'DejaVu Serif'; font-weight: bold; }")
        .arg(kStone.name(), kGold.name());
}

void SetUpApplication(const ProgramIdentity& identity, const std::filesystem::path& dataFolder) {
    QApplication::setApplicationName(QString::fromUtf8(identity.name));
    QApplication::setApplicationVersion(Text(ProgramVersion()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.command));
    const QIcon icon = ProgramIcon(dataFolder);
    if (icon.isNull())
        std::fprintf(stderr, "%s: no window icon (varnholt_icon_*.png) in %s\n", identity.command, dataFolder.c_str());
    else QApplication::setWindowIcon(icon);
    qApp->setStyleSheet(DialogStyleSheet());
}

}  // namespace varnholt::ui
