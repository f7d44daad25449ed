/*
 * Turns the player's settings into an INI file and reports the result as text. The folder comes
 * first, then a look at the file already there, and only then the new values, so an early failure
 * returns before Qt touches anything. An empty string means the values were written.
 */
#include "startup/settings_file.h"

#include <QSettings>
#include <QString>
#include <system_error>

#include "files/file_ops.h"

namespace varnholt::ui {
namespace {

QString Key(const char* key) { return QString::fromLatin1(key); }

}  // namespace

std::string WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& s) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "the folder \"" + file.parent_path().string() + "\" cannot be made: " + ec.message();
    // Qt reads the file it replaces, to keep what it does not know: only a file we would read too.
    if (const FileRead existing = ReadRegularFile(file, kSettingsFileLimit);
        existing.outcome == FileReadOutcome::Failed)
        return FileProblem(file, existing.error);
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    settings.setValue(Key(setting::kFullScreen), s.fullScreen ? "true" : "false");
    settings.setValue(Key(setting::kScale), QString::fromStdString(ScaleSettingText(s.scale)));
    settings.setValue(Key(setting::kMusicVolume), s.musicVolume);
    settings.setValue(Key(setting::kEffectsVolume), s.effectsVolume);
    settings.setValue(Key(setting::kAutosave), s.autosave ? "true" : "false");
    settings.setValue(Key(setting::kKeyFile), QString::fromStdString(s.keyFile));
    // Writes the pending values now and brings the status up to date. Left to the destructor, the
    // write would come after the result was chosen, and a failure would go unreported.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return "\"" + file.string() + "\" cannot be written";
    case QSettings::FormatError: break;
    }
    return "\"" + file.string() + "\" is not a settings file";
}

}  // namespace varnholt::ui
