// varnholt-editor: makes and changes scenarios for the game without writing their text by hand. It
// finds the game's data folder and the user folder as the game does, and saves into the user folder,
// where the game's custom scenario box finds what it saved.

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/screens/editor_window.h"
#include "files/folders.h"
#include "files/version.h"
#include "startup/program_setup.h"

int main(int argc, char** argv) {
    // The application object comes first because Qt needs it before the icon and the window below
    // are made. It also takes Qt's own options out of the argument list before the parser reads
    // the rest.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnholt-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varnholt scenario editor"));
    const std::string_view version = varnholt::ProgramVersion();
    // A string view need not end in a zero byte, so its length is passed along with its pointer.
    QApplication::setApplicationVersion(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    QGuiApplication::setDesktopFileName(QStringLiteral("varnholt-editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes and changes Varnholt scenarios. Saved scenarios go to the user folder, where the game "
                       "finds them.\nEnvironment: VARNHOLT_DATA, VARNHOLT_HOME."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("The game's user folder: saves go here."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption data(
        QStringLiteral("data"), QStringLiteral("The game's data folder (pictures, scenarios)."), QStringLiteral("DIR"));
    parser.addOption(home);
    parser.addOption(data);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A scenario source (*.scn) or module (*.mod) to open."),
                                 QStringLiteral("[file]"));
    // This call ends the program by itself for help, version and unknown options. It does not
    // limit the number of file names, so the check below does that. A wrong command line ends with
    // code 2, a missing folder with code 1.
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("varnholt-editor: give at most one file to open\n", stderr);
        return 2;
    }

    std::string dataProblem, userProblem;
    // An option that was not given yields an empty string here. Each folder has its own problem
    // text, so the second lookup cannot overwrite the message of the first.
    const varnholt::Folders folders{varnholt::ResolveDataFolder(parser.value(data).toStdString(), &dataProblem),
                                    varnholt::ResolveUserFolder(parser.value(home).toStdString(), &userProblem)};
    // Only one problem is told per run: if both folders are empty, the one about the data folder
    // wins.
    if (folders.data.empty() || folders.user.empty()) {
        std::fprintf(stderr, "varnholt-editor: %s\n", (folders.data.empty() ? dataProblem : userProblem).c_str());
        return 1;
    }
    if (const QIcon icon = varnholt::ui::ProgramIcon(folders.data); !icon.isNull()) QApplication::setWindowIcon(icon);
    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);  // a failure shows when a save is written

    varnholt::editor::EditorWindow window(folders);
    if (!parser.positionalArguments().isEmpty()) window.OpenFile(parser.positionalArguments().front());
    window.show();
    // The window is centred by its own size. One larger than the free area would then begin above
    // or left of it: 1200 pixels high on an area of 1000 from the top, it would start at 499 - 600
    // = -101 and hide its title bar. The second move puts such a window at the area's corner
    // instead.
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
        if (window.height() > area.height() || window.width() > area.width()) window.move(area.topLeft());
    }
    return QApplication::exec();
}
