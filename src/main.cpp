// The game: parses the command line, picks the window scale, creates the screens and runs.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"
#include "frame/options.h"
#include "frame/screens/background_window.h"
#include "frame/screens/screen_registry.h"
#include "ui/screens/audio_backend.h"
#include "ui/screens/picture_cache.h"
#include "ui/screens/qt_port.h"
#include "ui/screens/sdl_audio.h"

namespace {

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

// The largest whole factor at which the 800 x 600 layout fits the primary screen.
int FittingScale(int argc, char** argv) {
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QRect area = screen->availableGeometry();
    return std::max(1, std::min(area.width() / kDesignWidth, area.height() / kDesignHeight));
}

int ChooseScale(const varnholt::ProgramOptions& options, int argc, char** argv) {
    if (options.scale > 0) return options.scale;
    if (const char* env = std::getenv("VARNHOLT_SCALE")) {
        if (const int scale = varnholt::ParseScale(env); scale > 0) return scale;
        std::fprintf(stderr, "varnholt: VARNHOLT_SCALE=\"%s\" is not a whole number from 1 to 8; ignored\n", env);
    }
    if (std::getenv("QT_SCALE_FACTOR")) return 0;  // the user already chose Qt's own scaling
    return FittingScale(argc, argv);
}

const char* kDialogStyle =
    "QMessageBox { background: black; border: 3px solid rgb(112,104,94); }"
    "QMessageBox QLabel { color: white; font-family: 'DejaVu Serif'; font-weight: bold; font-size: 14px; }"
    "QMessageBox QPushButton { color: white; background: rgb(40,36,32); border: 1px solid rgb(201,162,74);"
    " padding: 4px 18px; font-family: 'DejaVu Serif'; font-weight: bold; }";

// The sound device, or silence when none opens (the backend has said why on standard error).
std::unique_ptr<varnholt::ui::AudioBackend> OpenSound(const varnholt::Folders& folders) {
    auto sound = std::make_unique<varnholt::ui::SdlAudio>(folders.data);
    if (sound->available()) return sound;
    return std::make_unique<varnholt::ui::SilentAudio>();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const varnholt::ProgramOptions options = varnholt::ParseOptions(arguments);
    if (options.help) {
        std::fputs(varnholt::kUsage, stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "varnholt: %s\n%s", options.error.c_str(), varnholt::kUsage);
        return 2;
    }

    const std::filesystem::path userFolder = varnholt::ResolveUserFolder(options.userFolder);
    if (userFolder.empty()) {
        std::fprintf(stderr, "varnholt: %s\n", varnholt::kNoUserFolder);
        return 2;
    }
    if (const int scale = ChooseScale(options, argc, argv); scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    QApplication::setQuitOnLastWindowClosed(false);
    app.setStyleSheet(QString::fromLatin1(kDialogStyle));

    varnholt::Folders folders{varnholt::ResolveDataFolder(options.dataFolder), userFolder};
    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);  // a failure shows when the first file is written

    varnholt::ui::QtPort port(OpenSound(folders));
    const uint32_t seed = options.seed ? *options.seed : varnholt::ClockSeed();
    varnholt::Game game(port, std::make_unique<varnholt::SeededRandom>(seed), folders);
    if (!options.website.empty()) game.website = options.website;
    else if (const char* env = std::getenv("VARNHOLT_WEBSITE"); env && *env) game.website = env;

    varnholt::ui::PictureCache pictures(game.folders);
    varnholt::ui::ScreenRegistry registry({game, pictures}, port);
    // Without a window manager a maximise request is ignored, so the window starts at full size too.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        registry.background().setGeometry(screen->availableGeometry());
    registry.background().showMaximized();
    return QApplication::exec();
}
