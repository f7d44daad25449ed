// varnholtcfg: switches the game's music, sound effects and tool-tips in the general data file
// without starting the game. It finds the file in the same user folder as the game.

#include <QApplication>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/folders.h"
#include "core/options.h"
#include "settings/screens/settings_window.h"
#include "core/screens/program_setup.h"

int main(int argc, char** argv) {
    const varnholt::ui::ProgramIdentity identity{
        "varnholtcfg", "Varnholt settings",
        "Switches the game's music, sound effects and tool-tips (the file GeneralData.int).",
        varnholt::SettingsOptionRows()};
    varnholt::ProgramOptions options;
    if (const std::optional<int> exitCode = varnholt::ui::ReadCommandLine(identity, argc, argv, options))
        return *exitCode;
    const std::optional<varnholt::Folders> folders = varnholt::ui::ResolveFolders(identity, options);
    if (!folders) return 1;
    // The game's window scale, so that the settings window matches the game on the same screen.
    varnholt::ui::SetWindowScale(identity, options, argc, argv);

    QApplication app(argc, argv);
    varnholt::ui::SetUpApplication(identity, folders->data);
    QApplication::setQuitOnLastWindowClosed(false);

    std::error_code ec;
    std::filesystem::create_directories(folders->user, ec);  // a failure shows when the file is written

    varnholt::settings::TVarnholtSettingsF window(*folders);
    if (!window.LoadSettings()) return 1;
    QObject::connect(&window, &varnholt::settings::TVarnholtSettingsF::Closed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.CentreOnScreen();
    window.show();
    return QApplication::exec();
}
