// The game: reads the command line, finds its folders, picks the window scale, creates the screens
// and runs.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/game.h"
#include "core/options.h"
#include "program/game_hooks.h"
#include "program/screens/background_window.h"
#include "program/screens/screen_registry.h"
#include "core/screens/audio_backend.h"
#include "core/screens/picture_cache.h"
#include "core/screens/program_setup.h"
#include "program/screens/qt_port.h"
#include "core/screens/sdl_audio.h"

namespace {

// The sound device, or silence when none opens (the backend has said why on standard error).
std::unique_ptr<varnholt::ui::AudioBackend> OpenSound(const varnholt::Folders& folders) {
    auto sound = std::make_unique<varnholt::ui::SdlAudio>(folders.data);
    if (sound->available()) return sound;
    return std::make_unique<varnholt::ui::SilentAudio>();
}

}  // namespace

int main(int argc, char** argv) {
    const varnholt::ui::ProgramIdentity identity{
        "varnholt", "Varnholt", "A fantasy game of four lords: castles, armies, battles and dungeons.",
        varnholt::GameOptionRows()};
    varnholt::ProgramOptions options;
    if (const std::optional<int> exitCode = varnholt::ui::ReadCommandLine(identity, argc, argv, options))
        return *exitCode;
    const std::optional<varnholt::Folders> folders = varnholt::ui::ResolveFolders(identity, options);
    if (!folders) return 1;
    varnholt::ui::SetWindowScale(identity, options, argc, argv);

    QApplication app(argc, argv);
    varnholt::ui::SetUpApplication(identity, folders->data);
    QApplication::setQuitOnLastWindowClosed(false);

    std::error_code ec;
    std::filesystem::create_directories(folders->user, ec);  // a failure shows when the first file is written

    varnholt::ui::QtPort port(OpenSound(*folders));
    const uint32_t seed = options.seed ? *options.seed : varnholt::ClockSeed();
    varnholt::Game game(port, std::make_unique<varnholt::SeededRandom>(seed), *folders);
    varnholt::InstallGameHooks(game);
    if (!options.website.empty()) game.website = options.website;

    game.newGame.start = {options.scenario, options.difficulty};

    varnholt::ui::PictureCache pictures(game.folders);
    varnholt::ui::ScreenRegistry registry({game, pictures}, port);
    // Without a window manager a maximise request is ignored, so the window starts at full size too.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        registry.background().setGeometry(screen->availableGeometry());
    registry.background().showMaximized();
    return QApplication::exec();
}
