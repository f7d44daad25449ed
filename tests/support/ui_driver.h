#pragma once
// Drives real screens from a test as a player would: each step waits until its condition holds
// (polled from the event loop, so modal loops keep running), then acts. A step that never becomes
// ready fails the test after a time-out instead of hanging it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "audio/audio_backend.h"
#include "context/game.h"
#include "kit/picture_cache.h"
#include "kit/screen_base.h"
#include "program/game_hooks.h"
#include "program/screens/qt_port.h"
#include "program/screens/screen_registry.h"
#include "support/temp_folder.h"

namespace varnholt::testing {

// Counts what the screens asked the audio device to do.
class RecordingAudio final : public ui::AudioBackend {
public:
    RecordingAudio(int* clicks, std::map<SoundKind, int>* volumes) : clicks_(clicks), volumes_(volumes) {}
    void Open(Channel, const std::string&) override {}
    void Start(Channel channel) override {
        if (channel == Channel::MediaPlayer4) ++*clicks_;
    }
    void Stop(Channel) override {}
    void Rewind(Channel) override {}
    void Close(Channel) override {}
    void PlayEffect(const std::string&) override {}
    void SetVolume(SoundKind kind, int percent) override { (*volumes_)[kind] = percent; }

private:
    int* clicks_;
    std::map<SoundKind, int>* volumes_;
};

// The real screens over a game with a temporary user folder.
struct QtGame {
    explicit QtGame(uint32_t seed = 7)
        : port(std::make_unique<RecordingAudio>(&clicks, &volumes)),
          game(port, std::make_unique<SeededRandom>(seed), Folders{ResolveDataFolder(""), home.path(), home.path()}),
          pictures(game.folders),
          registry({game, pictures}, port) {
        InstallGameHooks(game);
    }

    template <typename S>
    S* screen(Screen s) {
        return static_cast<S*>(registry.screen(s));
    }

    int clicks = 0;
    std::map<SoundKind, int> volumes;  // the last volume of each kind the device was given
    TempFolder home;
    ui::QtPort port;
    Game game;
    ui::PictureCache pictures;
    ui::ScreenRegistry registry;
};

class UiDriver {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    void Then(std::string what, Condition ready, Action act) {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    }
    // Starts polling; the steps run from within whatever event loop is active.
    void Start(int timeoutMs = 10000) {
        clock_.start();
        timeoutMs_ = timeoutMs;
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    bool Finished() const { return steps_.empty(); }
    std::string Stuck() const { return stuck_; }

    static QWidget* Modal() { return QApplication::activeModalWidget(); }
    static bool ModalIs(const char* name) { return Modal() && Modal()->objectName() == QLatin1String(name); }
    static void Click(QWidget* parent, const char* buttonName) {
        auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(buttonName));
        if (!button) {
            QTest::qFail(
                qPrintable(QStringLiteral("no button %1 on %2").arg(QLatin1String(buttonName), parent->objectName())),
                __FILE__, __LINE__);
            return;
        }
        // A player reads a screen before clicking on it: the click comes later than a double-click
        // would, so the screens' guard against the rest of an earlier click burst lets it through.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(), QApplication::doubleClickInterval());
    }

private:
    struct Step {
        std::string what;
        Condition ready;
        Action act;
    };
    void Poll() {
        if (steps_.empty()) {
            timer_.stop();
            return;
        }
        if (clock_.elapsed() > timeoutMs_) {
            stuck_ = steps_.front().what;
            QTest::qFail(qPrintable(QStringLiteral("timed out waiting for: %1").arg(QString::fromStdString(stuck_))),
                         __FILE__, __LINE__);
            steps_.clear();
            timer_.stop();
            // Close whatever is open so the test's own loops end.
            while (QWidget* w = Modal()) {
                w->hide();
                if (auto* s = qobject_cast<ui::ScreenBase*>(w)) emit s->Closed();
            }
            QCoreApplication::exit(1);
            return;
        }
        if (!steps_.front().ready()) return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // The action may open a modal screen and block there; run it apart from this timer so the
        // polling goes on (a timer is never re-entered while its own handler runs).
        QTimer::singleShot(0, [act = std::move(step.act)] { act(); });
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    int timeoutMs_ = 10000;
    std::string stuck_;
};

}  // namespace varnholt::testing
