#pragma once
// The start of the game and of the settings program, shared by both: the command line (read before
// the application object exists, since the window scale must be set before it), the folders, the
// window scale, and the application's name, version, desktop file, window icon and dialog look.

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "files/folders.h"
#include "files/options.h"
#include "files/player_settings.h"

namespace varnholt::ui {

// Start-up decisions (folders, scale), shown with QT_LOGGING_RULES="varnholt.start.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStart)

struct ProgramIdentity {
    const char* command;  // "varnholt": the program's file, its desktop file and its icon
    const char* name;     // "Varnholt": the application name
    const char* summary;  // the first line of --help
    std::span<const OptionRow> options;
};

struct CommandLine {
    ProgramOptions options;
    std::optional<int> exitCode;  // set when the program stops here (help, version, a refused line)
    std::string output;           // for standard output
    std::string error;            // for standard error
};

// Reads `arguments` (the program's name first) against the identity's options, with --help and
// --version; an option not given is taken from its environment variable. Qt's own options
// (-platform, -style, -display, ...) are accepted and left to the application object; any other
// unknown option or a stray argument is refused with the usage.
CommandLine ParseCommandLine(const ProgramIdentity& identity, const QStringList& arguments,
                             const EnvironmentValue& environment);

// ParseCommandLine on the process's command line and environment, printing what it has to say.
// Returns the exit code when the program should stop.
std::optional<int> ReadCommandLine(const ProgramIdentity& identity, int argc, char** argv, ProgramOptions& options);

// The data, user and config folders for the options; prints the problem and returns nothing when there is
// no data folder or no user folder.
std::optional<Folders> ResolveFolders(const ProgramIdentity& identity, const ProgramOptions& options);

// Makes the application object at the window scale: the scale asked on the command line or by
// $VARNHOLT_SCALE, else the settings file's, on the primary screen (its whole area in full screen,
// else its free area; see ChooseScale). A whole scale that does not fit is lowered, with a message.
// Without an asked scale, a scale factor the user set for Qt is left alone. Qt's scale factor must
// be set before the application object exists: the scale is chosen on the X server's answer first
// (screen_probe.h), and the application is made again only when its own measure of the screen
// leads to another scale.
std::unique_ptr<QApplication> StartApplication(const ProgramIdentity& identity, const ProgramOptions& options,
                                               const PlayerSettings& settings, int& argc, char** argv);

// Once the application object exists: its name, version, desktop file name and window icon (the
// icon pictures of the data folder), and the look of message boxes.
void SetUpApplication(const ProgramIdentity& identity, const std::filesystem::path& dataFolder);

// The window icon from the data folder's icon pictures; null when there are none.
QIcon ProgramIcon(const std::filesystem::path& dataFolder);

// The style sheet of the programs' message boxes: black with a stone border, white bold serif text.
QString DialogStyleSheet();

}  // namespace varnholt::ui
