/*
 * Moves the player's settings between a PlayerSettings and an INI file through QSettings. Reading
 * starts from a default-constructed result and overwrites a field only when the file holds a
 * usable value, so missing and bad entries both end at the default. Writing uses the same key
 * constants, then syncs and turns the status into a text.
 */
#include "core/screens/settings_file.h"

#include <QSettings>
#include <QString>
#include <system_error>

namespace varnholt::ui {
namespace {

// QSettings takes the part before the slash as the section, so this is "fullscreen" under
// [display].
constexpr const char* kFullScreen = "display/fullscreen";
constexpr const char* kScale = "display/scale";
constexpr const char* kMusicVolume = "sound/music-volume";
constexpr const char* kEffectsVolume = "sound/effects-volume";
constexpr const char* kAutosave = "game/autosave";
constexpr const char* kKeyFile = "game/key-file";

QString Key(const char* key) { return QString::fromLatin1(key); }

// Each typed method leaves `out` untouched when the key is absent or its value unusable, and only
// the second case adds a problem. The messages quote `out` as the value in use, so it must hold
// the default beforehand.
class Reader {
public:
    Reader(QSettings& file, const std::filesystem::path& path, std::vector<std::string>& problems)
        : file_(file), path_(path.string()), problems_(problems) {}

    // The text of `key`, or nothing when the file does not have it.
    std::optional<std::string> Text(const char* key) {
        const QVariant value = file_.value(Key(key));
        if (!value.isValid()) return std::nullopt;
        return value.toString().trimmed().toStdString();
    }

    void Switch(const char* key, bool& out) {
        const auto text = Text(key);
        if (!text) return;
        // The match is exact after trimming: "True" or "1" is reported and changes nothing.
        if (*text == "true") out = true;
        else if (*text == "false") out = false;
        else Problem(key, *text, "true or false", out ? "true" : "false");
    }

    void Volume(const char* key, int& out) {
        const auto text = Text(key);
        if (!text) return;
        bool ok = false;
        const int value = QString::fromStdString(*text).toInt(&ok);
        // "80%" fails in toInt and "101" fails the range test; either way `out` keeps its value.
        if (ok && value >= 0 && value <= kMaxVolume) out = value;
        else Problem(key, *text, "a whole number from 0 to 100", std::to_string(out));
    }

    void Scale(ScaleSetting& out) {
        const auto text = Text(kScale);
        if (!text) return;
        if (auto scale = ParseScaleSetting(*text)) out = *scale;
        else Problem(kScale, *text, "auto, fit or a whole number from 1 to 8", ScaleSettingText(out));
    }

    void Name(const char* key, std::string& out) {
        const auto text = Text(key);
        if (!text) return;
        // An empty name is refused, as joined to a folder it would name no file.
        if (!text->empty()) out = *text;
        else Problem(key, *text, "a file name", out);
    }

private:
    void Problem(const char* key, const std::string& value, const char* expected, const std::string& used) {
        problems_.push_back("\"" + path_ + "\": " + key + " = \"" + value + "\" is not " + expected + "; " + used +
                            " is used");
    }

    QSettings& file_;
    std::string path_;
    std::vector<std::string>& problems_;
};

}  // namespace

SettingsRead ReadSettingsFile(const std::filesystem::path& file) {
    SettingsRead result;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // Set only when the file is known to be absent, not when the lookup itself failed.
        result.missing = !ec;
        return result;
    }
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    // The status has to be checked before any value is taken, since a file that failed to parse
    // would look like one with its keys missing.
    if (settings.status() != QSettings::NoError) {
        result.problems.push_back("\"" + file.string() + "\" cannot be read as a settings file; the defaults are used");
        return result;
    }
    PlayerSettings& s = result.settings;
    Reader read(settings, file, result.problems);
    read.Switch(kFullScreen, s.fullScreen);
    read.Scale(s.scale);
    read.Volume(kMusicVolume, s.musicVolume);
    read.Volume(kEffectsVolume, s.effectsVolume);
    read.Switch(kAutosave, s.autosave);
    read.Name(kKeyFile, s.keyFile);
    return result;
}

std::string WriteSettingsFile(const std::filesystem::path& file, const PlayerSettings& s) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "the folder \"" + file.parent_path().string() + "\" cannot be made: " + ec.message();
    // The object loads what the file already holds, which is how keys not set below survive the
    // write.
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    // Written as the words that Reader::Switch accepts.
    settings.setValue(Key(kFullScreen), s.fullScreen ? "true" : "false");
    settings.setValue(Key(kScale), QString::fromStdString(ScaleSettingText(s.scale)));
    settings.setValue(Key(kMusicVolume), s.musicVolume);
    settings.setValue(Key(kEffectsVolume), s.effectsVolume);
    settings.setValue(Key(kAutosave), s.autosave ? "true" : "false");
    settings.setValue(Key(kKeyFile), QString::fromStdString(s.keyFile));
    // setValue changes only memory. Without sync the file might be written after status() is
    // asked, and a failure would go unreported.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return "\"" + file.string() + "\" cannot be written";
    case QSettings::FormatError: break;
    }
    return "\"" + file.string() + "\" is not a settings file";
}

}  // namespace varnholt::ui
