#pragma once
// The simulator's port: no screens, no sound, no dialogs. Every lord is a computer lord, so the
// rules show it nothing that matters; a dialog gets its first answer and nothing is recorded. Only
// the campaign timers are kept, because they hand the turn on, and a file error is printed.

#include <array>
#include <functional>
#include <string>

#include "core/port.h"

namespace varnholt::sim {

class HeadlessPort final : public Port {
public:
    // Called whenever the rules refresh the lord status report: after every computer step and
    // every automatic battle. The soak test checks the world there.
    std::function<void()> onStatusReport;

    int ShowDialog(const DialogRequest& request) override;
    void ShowModal(Screen) override {}
    void SetVisible(Screen, bool) override {}
    void CloseScreen(Screen) override {}
    void Refresh(Display display) override {
        if (display == Display::StatusReport && onStatusReport) onStatusReport();
    }
    void OpenChannel(Channel, const std::string&) override {}
    void StartChannel(Channel) override {}
    void StopChannel(Channel) override {}
    void RewindChannel(Channel) override {}
    void CloseChannel(Channel) override {}
    void PlayEffect(const std::string&) override {}
    void SetVolume(SoundKind, int) override {}
    void StartTimer(TimerId timer, int) override { running_[Index(timer)] = true; }
    void StopTimer(TimerId timer) override { running_[Index(timer)] = false; }
    bool TimerRunning(TimerId timer) const override { return running_[Index(timer)]; }
    void OpenUrl(const std::string&) override {}

private:
    static std::size_t Index(TimerId timer) { return static_cast<std::size_t>(timer); }
    std::array<bool, static_cast<std::size_t>(TimerId::Count)> running_{};
};

}  // namespace varnholt::sim
