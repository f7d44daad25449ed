// The game: reads the command line, finds its folders, reads the player's settings and keys, picks
// the window scale, creates the screens and runs.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "audio/audio_backend.h"
#include "audio/deferred_audio.h"
#include "audio/sdl_audio.h"
#include "context/game.h"
#include "context/sound.h"
#include "files/options.h"
#include "kit/picture_cache.h"
#include "program/game_hooks.h"
#include "program/screens/background_window.h"
#include "program/screens/qt_port.h"
#include "program/screens/screen_registry.h"
#include "program/screens/window_keys.h"
#include "startup/player_files.h"
#include "startup/program_setup.h"

namespace {

// The sound device, opened with the first sound, or silence when none opens (the backend has said
// why on standard error).
std::unique_ptr<varnholt::ui::AudioBackend> OpenSound(const varnholt::Folders& folders) {
    return std::make_unique<varnholt::ui::DeferredAudio>(
        [data = folders.data]() -> std::unique_ptr<varnholt::ui::AudioBackend> {
            auto sound = std::make_unique<varnholt::ui::SdlAudio>(data);
            if (sound->available()) return sound;
            return std::make_unique<varnholt::ui::SilentAudio>();
        });
}

}  // namespace

int main(int argc, char** argv) {
    const varnholt::ui::ProgramIdentity identity{"varnholt", "Varnholt",
                                                 "A fantasy game of four lords: castles, armies, battles and dungeons.",
                                                 varnholt::GameOptionRows()};
    varnholt::ProgramOptions options;
    if (const std::optional<int> exitCode = varnholt::ui::ReadCommandLine(identity, argc, argv, options))
        return *exitCode;
    const std::optional<varnholt::Folders> folders = varnholt::ui::ResolveFolders(identity, options);
    if (!folders) return 1;
    std::vector<std::string> problems;
    const varnholt::PlayerSettings settings = varnholt::ui::ReadPlayerSettings(*folders, options, problems);
    const std::unique_ptr<QApplication> app = varnholt::ui::StartApplication(identity, options, settings, argc, argv);
    varnholt::ui::SetUpApplication(identity, folders->data);
    QApplication::setQuitOnLastWindowClosed(false);

    std::error_code ec;
    std::filesystem::create_directories(folders->user, ec);  // a failure shows when the first file is written

    varnholt::ui::QtPort port(OpenSound(*folders));
    const uint32_t seed = options.seed ? *options.seed : varnholt::ClockSeed();
    varnholt::Game game(port, std::make_unique<varnholt::SeededRandom>(seed), *folders);
    varnholt::InstallGameHooks(game);
    game.settings = settings;
    game.keys = varnholt::ui::ReadPlayerKeys(*folders, settings, problems);
    varnholt::ApplyVolumes(game);
    if (!options.website.empty()) game.website = options.website;

    game.newGame.start = {options.scenario, options.difficulty};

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
