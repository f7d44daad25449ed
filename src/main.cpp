// The game: parses the command line, reads the settings and keys, picks the window scale, creates
// the screens and runs.

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/options.h"
#include "core/player_settings.h"
#include "core/screens/audio_backend.h"
#include "core/screens/key_file.h"
#include "core/screens/picture_cache.h"
#include "core/screens/sdl_audio.h"
#include "core/screens/settings_file.h"
#include "core/sound.h"
#include "core/window_scale.h"
#include "program/game_hooks.h"
#include "program/screens/background_window.h"
#include "program/screens/qt_port.h"
#include "program/screens/screen_registry.h"
#include "program/screens/window_keys.h"

namespace {

// The interface's scale: the command line, else $VARNHOLT_SCALE, else the settings file's choice on
// the primary screen (its whole area in full screen). 0 when Qt's own QT_SCALE_FACTOR is left alone.
double ChooseScale(const varnholt::ProgramOptions& options, const varnholt::PlayerSettings& settings, int argc,
                   char** argv) {
    varnholt::ScaleSetting setting = settings.scale;
    if (options.scale != 0) {
        setting.value = options.scale;
    } else if (const char* env = std::getenv("VARNHOLT_SCALE")) {
        if (const auto parsed = varnholt::ParseScaleSetting(env)) setting = *parsed;
        else
            std::fprintf(stderr, "varnholt: VARNHOLT_SCALE=\"%s\" is not fit or a whole number from 1 to 8; ignored\n",
                         env);
    } else if (std::getenv("QT_SCALE_FACTOR")) {
        return 0;  // the user already chose Qt's own scaling
    }
    if (setting.value >= 1) return setting.value;
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QRect area = settings.fullScreen ? screen->geometry() : screen->availableGeometry();
    return varnholt::ScaleFor(setting, area.width(), area.height());
}

// The settings file, with the command line's full-screen choice remembered in it.
varnholt::PlayerSettings LoadSettings(const varnholt::Folders& folders, const varnholt::ProgramOptions& options,
                                      std::vector<std::string>& problems) {
    const auto file = folders.ConfigFile(varnholt::kSettingsFileName);
    varnholt::ui::SettingsRead read = varnholt::ui::ReadSettingsFile(file);
    problems.insert(problems.end(), read.problems.begin(), read.problems.end());
    if (options.fullScreen && *options.fullScreen != read.settings.fullScreen) {
        read.settings.fullScreen = *options.fullScreen;
        if (const std::string error = varnholt::ui::WriteSettingsFile(file, read.settings); !error.empty())
            problems.push_back(error);
    }
    return read.settings;
}

// The key file named by the settings; a missing one is written with the defaults for the player to edit.
varnholt::KeyBindings LoadKeys(const varnholt::Folders& folders, const varnholt::PlayerSettings& settings,
                               std::vector<std::string>& problems) {
    const std::filesystem::path named(settings.keyFile);
    const auto file = named.is_absolute() ? named : folders.ConfigFile(settings.keyFile);
    varnholt::ui::KeyFileRead read = varnholt::ui::ReadKeyFile(file);
    if (read.missing) {
        if (const std::string error = varnholt::ui::WriteKeyFile(file, read.bindings); !error.empty())
            std::fprintf(stderr, "varnholt: the key file \"%s\" could not be written: %s\n", file.c_str(),
                         error.c_str());
    }
    for (const std::string& problem : read.problems)
        problems.push_back("The key file \"" + file.string() + "\", " + problem);
    return read.bindings;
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

    varnholt::Folders folders{varnholt::ResolveDataFolder(options.dataFolder),
                              varnholt::ResolveUserFolder(options.userFolder),
                              varnholt::ResolveConfigFolder(options.userFolder)};
    std::vector<std::string> problems;
    const varnholt::PlayerSettings settings = LoadSettings(folders, options, problems);
    if (const double scale = ChooseScale(options, settings, argc, argv); scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    QApplication::setQuitOnLastWindowClosed(false);
    app.setStyleSheet(QString::fromLatin1(kDialogStyle));

    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);  // a failure shows when the first file is written

    varnholt::ui::QtPort port(OpenSound(folders));
    const uint32_t seed = options.seed ? *options.seed : varnholt::ClockSeed();
    varnholt::Game game(port, std::make_unique<varnholt::SeededRandom>(seed), folders);
    varnholt::InstallGameHooks(game);
    game.settings = settings;
    game.keys = LoadKeys(folders, settings, problems);
    varnholt::ApplyVolumes(game);
    if (!options.website.empty()) game.website = options.website;
    else if (const char* env = std::getenv("VARNHOLT_WEBSITE"); env && *env) game.website = env;

    varnholt::ui::PictureCache pictures(game.folders);
    varnholt::ui::ScreenRegistry registry({game, pictures}, port);
    varnholt::ui::InstallWindowKeys(game, registry.background());
    if (!problems.empty()) {
        std::string text;
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "varnholt: %s\n", problem.c_str());
            text += problem + "\n";
        }
        QMessageBox::warning(nullptr, QStringLiteral("Varnholt"), QString::fromStdString(text));
    }
    varnholt::ui::ShowBackground(registry.background(), game.settings.fullScreen);
    return QApplication::exec();
}
