#include "program/screens/window_keys.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include "core/screens/settings_file.h"
#include "core/sound.h"

namespace varnholt::ui {
namespace {

void BindEverywhere(QWidget& owner, const KeyBindings& bindings, KeyCommand command, std::function<void()> action) {
    for (const std::string& key : bindings.of(command)) {
        auto* shortcut =
            new QShortcut(QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText), &owner);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &owner, action);
    }
}

}  // namespace

void ShowBackground(QWidget& background, bool fullScreen) {
    // Without a window manager a full-screen or maximise request is ignored, so the window is given
    // the size it asks for first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        background.setGeometry(fullScreen ? screen->geometry() : screen->availableGeometry());
    if (fullScreen) background.showFullScreen();
    else background.showMaximized();
}

void InstallWindowKeys(Game& game, QWidget& background) {
    BindEverywhere(background, game.keys, KeyCommand::FullScreen, [&game, &background] {
        game.settings.fullScreen = !background.isFullScreen();
        ShowBackground(background, game.settings.fullScreen);
        const auto file = game.folders.ConfigFile(kSettingsFileName);
        if (const std::string error = WriteSettingsFile(file, game.settings); !error.empty())
            qWarning("varnholt: %s", error.c_str());
    });
    BindEverywhere(background, game.keys, KeyCommand::Mute, [&game] { ToggleMute(game); });
}

}  // namespace varnholt::ui
