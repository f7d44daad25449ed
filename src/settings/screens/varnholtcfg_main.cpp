// varnholtcfg: switches the game's music, sound effects and tool-tips in the general data file and
// sets the choices of the settings file (full screen, scale, volumes, autosave) without starting
// the game. It finds both files in the same folders as the game.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/folders.h"
#include "settings/screens/settings_window.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnholtcfg [options]\n"
    "Switches the game's music, sound effects and tool-tips (the file GeneralData.int) and sets\n"
    "full screen, the window scale, the volumes and the autosave (settings.ini in the config folder).\n"
    "  --home DIR      the game's user folder that holds GeneralData.int\n"
    "  --data DIR      read the window's pictures from DIR\n"
    "  --scale N       draw the window N times larger (whole numbers)\n"
    "  --help          show this help\n"
    "Environment: VARNHOLT_HOME, VARNHOLT_DATA, VARNHOLT_SCALE.\n";

struct Options {
    std::string home;
    std::string data;
    int scale = 0;  // 0 = as the game: the largest whole factor at which 800 x 600 fits the screen
    bool help = false;
    std::string error;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) options.error = arg + " needs a value";
            else out = argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--home") {
            value(options.home);
        } else if (arg == "--data") {
            value(options.data);
        } else if (arg == "--scale") {
            std::string text;
            value(text);
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, options.scale);
            if (options.error.empty() && (ec != std::errc() || ptr != end || options.scale < 1 || options.scale > 8))
                options.error = "--scale needs a whole number from 1 to 8, not \"" + text + "\"";
        } else if (arg.rfind("--", 0) == 0) {
            // Options with one dash belong to Qt (-platform, -style) and are left to it.
            options.error = "unknown option " + arg;
        }
    }
    return options;
}

// The game's window scale, so that the settings window matches the game on the same screen.
int ChooseScale(const Options& options, int argc, char** argv) {
    if (options.scale > 0) return options.scale;
    if (const char* env = std::getenv("VARNHOLT_SCALE")) {
        const int scale = std::atoi(env);
        if (scale >= 1 && scale <= 8) return scale;
        std::fprintf(stderr, "varnholtcfg: VARNHOLT_SCALE=\"%s\" is not a whole number from 1 to 8; ignored\n", env);
    }
    if (std::getenv("QT_SCALE_FACTOR")) return 0;  // the user already chose Qt's own scaling
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QRect area = screen->availableGeometry();
    return std::max(1, std::min(area.width() / 800, area.height() / 600));
}

const char* kDialogStyle =
    "QMessageBox { background: black; border: 3px solid rgb(112,104,94); }"
    "QMessageBox QLabel { color: white; font-family: 'DejaVu Serif'; font-weight: bold; font-size: 14px; }"
    "QMessageBox QPushButton { color: white; background: rgb(40,36,32); border: 1px solid rgb(201,162,74);"
    " padding: 4px 18px; font-family: 'DejaVu Serif'; font-weight: bold; }";

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "varnholtcfg: %s\n%s", options.error.c_str(), kUsage);
        return 2;
    }
    if (const int scale = ChooseScale(options, argc, argv); scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt settings"));
    QApplication::setQuitOnLastWindowClosed(false);
    app.setStyleSheet(QString::fromLatin1(kDialogStyle));

    const varnholt::Folders folders{varnholt::ResolveDataFolder(options.data),
                                    varnholt::ResolveUserFolder(options.home),
                                    varnholt::ResolveConfigFolder(options.home)};
    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);  // a failure shows when the file is written

    varnholt::settings::TVarnholtSettingsF window(folders);
    if (!window.LoadSettings()) return 1;
    QObject::connect(&window, &varnholt::settings::TVarnholtSettingsF::Closed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.CentreOnScreen();
    window.show();
    return QApplication::exec();
}
