#pragma once
// The settings program's only window: three switches of the general data file (music, sound
// effects, tool-tips), the choices of the settings file (full screen, scale, volumes, autosave),
// "Exit without saving" and "Save changes & Exit". The progress values of the general data file are
// kept exactly as read and written back unchanged.

#include <QWidget>
#include <filesystem>

#include "files/folders.h"
#include "files/general_data_file.h"
#include "files/player_settings.h"
#include "kit/picture_cache.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace varnholt::settings {

class TVarnholtSettingsF : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 439;
    static constexpr int kHeight = 575;

    explicit TVarnholtSettingsF(const Folders& folders, QWidget* parent = nullptr);

    // Reads the general data file and shows its switches. A file without the switches (or no file at
    // all) gets them switched on and is written back at once. Returns false when the file exists but
    // cannot be read: the problem has been shown, the file is left alone and the program should end.
    bool LoadSettings();
    void CentreOnScreen();

    const GeneralData& data() const { return data_; }
    const PlayerSettings& playerSettings() const { return settings_; }
    std::filesystem::path settingsFile() const;
    std::filesystem::path file() const;

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Switch {
        QCheckBox* box = nullptr;
        QLabel* label = nullptr;
        const char* onText = "";
        const char* offText = "";
        bool GeneralData::*flag = nullptr;
    };

    void AddSwitch(Switch& row, const char* name, int top);
    void ShowSettings();
    void ShowSwitch(Switch& row);
    void SaveAndExit();
    // Writes all six records; false (after showing why) when the file could not be written.
    bool Write(const QString& afterFailure);
    void ShowError(const QString& text);
    void AddPlayerSettings();
    void ShowPlayerSettings();

    Folders folders_;
    ui::PictureCache pictures_;
    GeneralData data_;
    Switch music_;
    Switch sound_;
    Switch tooltips_;
    PlayerSettings settings_;
    QCheckBox* fullScreen_ = nullptr;
    QCheckBox* autosave_ = nullptr;
    QComboBox* scale_ = nullptr;
    QSlider* musicVolume_ = nullptr;
    QSlider* effectsVolume_ = nullptr;
};

}  // namespace varnholt::settings
