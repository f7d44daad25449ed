#include "program/screens/window_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <functional>
#include <utility>
#include <vector>

#include "context/sound.h"
#include "program/screens/screenshot.h"
#include "startup/settings_file.h"

namespace varnholt::ui {
namespace {

// What the keys did, shown with QT_LOGGING_RULES="varnholt.keys.info=true" (the window tests read it).
Q_LOGGING_CATEGORY(lcWindowKeys, "varnholt.keys", QtWarningMsg)

// Every screen and dialog is modal over the background window, and a window manager gives the focus
// to the modal one, so shortcuts on the background (even application-wide ones) never fire under
// one: Qt drops a shortcut whose widget a modal window blocks. The keys are caught for the whole
// program instead, before any window sees them.
class WindowKeyFilter : public QObject {
public:
    using Action = std::function<void()>;

    explicit WindowKeyFilter(QObject* owner) : QObject(owner) {}

    void Bind(const std::vector<std::string>& keys, Action action) {
        for (const std::string& key : keys) {
            const QKeySequence sequence =
                QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
            if (sequence.count() == 1) bindings_.emplace_back(sequence[0], action);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (TypedIntoTextBox(*key)) return false;
        // The keypad's Enter is the same key as the main Enter for a binding.
        const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
        for (const auto& [combination, action] : bindings_) {
            if (combination != pressed) continue;
            if (!key->isAutoRepeat()) action();
            return true;
        }
        return false;
    }

private:
    // A letter typed into a text box (a savegame's description may contain an "m") stays the box's.
    static bool TypedIntoTextBox(const QKeyEvent& key) {
        const QWidget* focus = QApplication::focusWidget();
        const bool textBox = qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
                             qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
        const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        return textBox && !key.text().isEmpty() && key.text()[0].isPrint() && !(key.modifiers() & commandModifiers);
    }

    std::vector<std::pair<QKeyCombination, Action>> bindings_;
};

}  // namespace

void ShowBackground(QWidget& background, bool fullScreen) {
    // Without a window manager a full-screen or maximise request is ignored, so the window is given
    // the size it asks for before it is first shown. Once shown, the window manager places it: a size
    // asked for on the way out of full screen would keep the screen's height below the title bar.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !background.isVisible())
        background.setGeometry(fullScreen ? screen->geometry() : screen->availableGeometry());
    if (fullScreen) background.showFullScreen();
    else background.showMaximized();
}

void InstallWindowKeys(Game& game, QWidget& background) {
    auto* filter = new WindowKeyFilter(&background);
    filter->Bind(game.keys.of(KeyCommand::FullScreen), [&game, &background] {
        game.settings.fullScreen = !background.isFullScreen();
        qCInfo(lcWindowKeys, "%s", game.settings.fullScreen ? "full screen" : "window");
        ShowBackground(background, game.settings.fullScreen);
        const auto file = game.folders.ConfigFile(kSettingsFileName);
        if (const std::string error = WriteSettingsFile(file, game.settings); !error.empty())
            qWarning("varnholt: %s", error.c_str());
    });
    filter->Bind(game.keys.of(KeyCommand::Screenshot), [&game, &background] {
        if (const auto file = TakeScreenshot(background, game.folders.user); !file.empty())
            qCInfo(lcWindowKeys, "screenshot %s", file.c_str());
    });
    filter->Bind(game.keys.of(KeyCommand::Mute), [&game] {
        ToggleMute(game);
        qCInfo(lcWindowKeys, "%s", game.audio.muted ? "sound off" : "sound on");
    });
    qApp->installEventFilter(filter);
}

}  // namespace varnholt::ui
