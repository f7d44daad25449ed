/*
 * Builds the options window from two small tables, one for the menu buttons and one for the volume
 * sliders, plus an invisible click area in the corner. Moving a slider updates its caption and the
 * game at once, while draggingSlider_ holds back the writing of the settings file until the handle
 * is released. volumes_ remembers which settings field belongs to which slider, so that OnOpening
 * can load the current values.
 */
#include "program/screens/options_screen.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QSlider>

#include "context/game.h"
#include "context/sound.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "program/options_menu.h"
#include "startup/settings_file.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 420;
constexpr QSize kButton(240, 40);
constexpr int kButtonsTop = 128;
constexpr int kButtonStep = 54;
// The hidden square: 25 x 25 pixels placed 8 pixels beyond the top-left corner, so 17 x 17 of it lie
// inside the window.
constexpr QRect kHiddenSquare(-8, -8, 25, 25);

// A click area that draws nothing.
class HiddenSquare : public QPushButton {
public:
    explicit HiddenSquare(QWidget* parent) : QPushButton(parent) {
        setFlat(true);
        // Without focus the square cannot be reached with the Tab key, which would otherwise stop
        // on something unseen.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Painting nothing leaves what lies beneath visible; the button still receives clicks.
    void paintEvent(QPaintEvent*) override {}
};

// The last menu button ends at 128 + 2 * 54 + 40 = 276, 20 pixels above this. The second volume
// row starts at 296 + 44 = 340.
constexpr int kVolumesTop = 296;
constexpr int kVolumeStep = 44;
constexpr int kVolumeFont = 14;

// The negative margin lets the handle stand out above and below the 6 pixel groove; sub-page is
// the filled part left of the handle.
const char* const kSliderStyle =
    "QSlider::groove:horizontal { height: 6px; background: rgb(48,44,40); border: 1px solid rgb(112,104,94); }"
    "QSlider::sub-page:horizontal { background: rgb(150,118,52); }"
    "QSlider::handle:horizontal { width: 12px; margin: -6px 0; background: rgb(201,162,74); "
    "border: 1px solid rgb(30,20,10); }";

}  // namespace

OptionsScreen::OptionsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Options, QSize(kWidth, kHeight), parent) {
    AddTitle(QStringLiteral("Options:"), 26);

    auto* emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("Emblem"));
    emblem->setGeometry((kWidth - 56) / 2, kFrameWidth + 50, 56, 56);
    emblem->setPixmap(context_.pictures.Get("m1_action_options.jpg", emblem->size())
                          .scaled(emblem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    struct Entry {
        const char* name;
        const char* caption;
        void (*action)(Game&);
    };
    const Entry entries[] = {{"SaveLoad", "Save/Load game", OptionsSaveLoad},
                             {"ExitToMenu", "Exit to main menu", OptionsExitToMainMenu},
                             {"Back", "Back to the game", OptionsBack}};
    int y = kButtonsTop;
    for (const Entry& entry : entries) {
        auto* button = new FlatButton(entry.caption, this, 17);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry((kWidth - kButton.width()) / 2, y, kButton.width(), kButton.height());
        // The action is copied into the lambda because the table is local and gone once the
        // constructor returns.
        connect(button, &QPushButton::clicked, this, [this, action = entry.action] { action(context_.game); });
        y += kButtonStep;
    }

    struct Volume {
        const char* name;
        const char* caption;
        // A pointer to a member names the settings field without tying it to an object, so one
        // loop here and one in OnOpening serve both volumes.
        int PlayerSettings::*value;
        void (*set)(Game&, int);
    };
    const Volume volumes[] = {
        Volume{"MusicVolume", "Music volume", &PlayerSettings::musicVolume, &SetMusicVolume},
        Volume{"EffectsVolume", "Effects volume", &PlayerSettings::effectsVolume, &SetEffectsVolume}};
    // The captions take the room their longest text needs at the loudest volume; the sliders the rest.
    const QFontMetrics metrics(SerifFont(kVolumeFont));
    int labelWidth = 0;
    for (const Volume& v : volumes)
        labelWidth =
            std::max(labelWidth,
                     metrics.horizontalAdvance(QStringLiteral("%1: %2").arg(QLatin1String(v.caption)).arg(kMaxVolume)));
    labelWidth += 8;
    const int left = kFrameWidth + 18;
    const int sliderLeft = left + labelWidth + 6;
    // The right margin equals the left one, kFrameWidth + 18, so a wider caption column takes its
    // room from the sliders.
    const int sliderWidth = kWidth - kFrameWidth - 18 - sliderLeft;
    int top = kVolumesTop;
    for (const Volume& v : volumes) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(v.name) + QStringLiteral("Label"));
        StyleCaption(label, kVolumeFont);
        label->setGeometry(left, top, labelWidth, 28);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(v.name));
        // Set before a value is loaded, since QSlider clamps values to its range.
        slider->setRange(0, kMaxVolume);
        slider->setPageStep(10);
        slider->setStyleSheet(QString::fromLatin1(kSliderStyle));
        slider->setGeometry(sliderLeft, top + 4, sliderWidth, 22);
        // Captures the label pointer and a copy of the caption, because the slot below runs long
        // after this loop has ended.
        auto show = [label, caption = QString::fromLatin1(v.caption)](int value) {
            label->setText(QStringLiteral("%1: %2").arg(caption).arg(value));
        };
        // Each step is heard at once; the settings file is written when the handle is let go.
        connect(slider, &QSlider::valueChanged, this, [this, show, set = v.set](int value) {
            show(value);
            set(context_.game, value);
            // Steps by keyboard or wheel come without a press and release of the handle, so they
            // are saved here; during a drag this would write the file at each step.
            if (!draggingSlider_) SaveSettings();
        });
        connect(slider, &QSlider::sliderPressed, this, [this] { draggingSlider_ = true; });
        connect(slider, &QSlider::sliderReleased, this, [this] {
            // The value set last during the drag is already in the game's settings, so saving once
            // now is enough.
            draggingSlider_ = false;
            SaveSettings();
        });
        volumes_.push_back({slider, v.value});
        show(context_.game.settings.*v.value);
        top += kVolumeStep;
    }

    auto* hidden = new HiddenSquare(this);
    hidden->setObjectName(QStringLiteral("CheatTrigger"));
    hidden->setGeometry(kHiddenSquare);
    connect(hidden, &QPushButton::clicked, this, [this] { OptionsHiddenTrigger(context_.game); });
}

void OptionsScreen::OnOpening() {
    for (const auto& [slider, value] : volumes_) {
        // Loading a value is not a change by the player: with signals blocked, setValue neither
        // calls the volume setter nor writes the settings file. The blocker lasts for one turn of
        // the loop.
        const QSignalBlocker quiet(slider);
        slider->setValue(context_.game.settings.*value);
    }
}

void OptionsScreen::SaveSettings() {
    const auto file = context_.game.folders.ConfigFile(kSettingsFileName);
    // An empty string means success. A failed write is logged and nothing more, so the new volume
    // stays in effect in the running game.
    if (const std::string error = WriteSettingsFile(file, context_.game.settings); !error.empty())
        qWarning("varnholt: %s", error.c_str());
}

}  // namespace varnholt::ui
