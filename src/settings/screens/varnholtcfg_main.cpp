// varnholtcfg: switches the game's music, sound effects and tool-tips in the general data file and
// sets the choices of the settings file (full screen, scale, volumes, autosave) without starting
// the game. It finds both files in the same folders as the game.

#include <QApplication>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/folders.h"
#include "files/options.h"
#include "settings/screens/settings_window.h"
#include "startup/player_files.h"
#include "startup/program_setup.h"

int main(int argc, char** argv) {
    const varnholt::ui::ProgramIdentity identity{
        "varnholtcfg", "Varnholt settings",
        "Switches the game's music, sound effects and tool-tips (the file GeneralData.int) and sets full "
        "screen, the window scale, the volumes and the autosave (settings.ini in the config folder).",
        varnholt::SettingsOptionRows()};
    varnholt::ProgramOptions options;
    if (const std::optional<int> exitCode = varnholt::ui::ReadCommandLine(identity, argc, argv, options))
        return *exitCode;
    const std::optional<varnholt::Folders> folders = varnholt::ui::ResolveFolders(identity, options);
    if (!folders) return 1;
    // The game's window scale, so that the settings window matches the game on the same screen.
    // The window shows the settings file's problems itself; here only its scale counts.
    std::vector<std::string> ignored;
    const std::unique_ptr<QApplication> app = varnholt::ui::StartApplication(
        identity, options, varnholt::ui::ReadPlayerSettings(*folders, options, ignored), argc, argv);
    varnholt::ui::SetUpApplication(identity, folders->data);
    QApplication::setQuitOnLastWindowClosed(false);

    std::error_code ec;
    std::filesystem::create_directories(folders->user, ec);  // a failure shows when the file is written

    varnholt::settings::TVarnholtSettingsF window(*folders);
    if (!window.LoadSettings()) return 1;
    QObject::connect(&window, &varnholt::settings::TVarnholtSettingsF::Closed, app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    window.CentreOnScreen();
    window.show();
    return QApplication::exec();
}
