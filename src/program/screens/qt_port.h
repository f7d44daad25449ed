#pragma once
// The port as the game implements it: real screens shown modally, Qt timers that call the rules'
// tick handler, the audio backend, and the desktop's browser.

#include <QTimer>
#include <array>
#include <memory>

#include "audio/audio_backend.h"
#include "context/port.h"

class QWidget;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class ScreenBase;

class QtPort final : public Port {
public:
    explicit QtPort(std::unique_ptr<AudioBackend> audio);
    ~QtPort() override;

    // Where the port's screens come from: each is made on first use.
    class ScreenSource {
    public:
        virtual ~ScreenSource() = default;
        // The screen, made now if it was not yet; null where there is none.
        virtual ScreenBase* screen(Screen s) = 0;
        // The screen only if it was made already.
        virtual ScreenBase* made(Screen s) const = 0;
        // A refresh for a screen not made yet: done right after the screen is made.
        virtual void RefreshWhenMade(Screen s, Display display) = 0;
    };

    // Wires the port to the game and the screens, once both exist.
    void Attach(Game& game, QWidget* background, ScreenSource& screens);
    // Before the screens go: from then on the port shows nothing and makes no screen.
    void DetachScreens() {
        screens_ = nullptr;
        background_ = nullptr;
    }
    ScreenBase* screen(Screen s) const { return screens_ ? screens_->screen(s) : nullptr; }
    QWidget* background() const { return background_; }

    int ShowDialog(const DialogRequest& request) override;
    void ShowModal(Screen screen) override;
    void SetVisible(Screen screen, bool visible) override;
    void CloseScreen(Screen screen) override;
    void Refresh(Display display) override;

    void OpenChannel(Channel channel, const std::string& file) override { audio_->Open(channel, file); }
    void StartChannel(Channel channel) override { audio_->Start(channel); }
    void StopChannel(Channel channel) override { audio_->Stop(channel); }
    void RewindChannel(Channel channel) override { audio_->Rewind(channel); }
    void CloseChannel(Channel channel) override { audio_->Close(channel); }
    void PlayEffect(const std::string& file) override { audio_->PlayEffect(file); }
    void SetVolume(SoundKind kind, int percent) override { audio_->SetVolume(kind, percent); }

    void StartTimer(TimerId timer, int intervalMs) override;
    void StopTimer(TimerId timer) override;
    bool TimerRunning(TimerId timer) const override;

    bool OpenUrl(const std::string& address) override;

private:
    // Hiding, closing or refreshing a screen that was never made has nothing to do now.
    ScreenBase* made(Screen s) const { return screens_ ? screens_->made(s) : nullptr; }

    std::unique_ptr<AudioBackend> audio_;
    Game* game_ = nullptr;
    QWidget* background_ = nullptr;
    ScreenSource* screens_ = nullptr;
    std::array<std::unique_ptr<QTimer>, static_cast<std::size_t>(TimerId::Count)> timers_;
};

}  // namespace varnholt::ui
