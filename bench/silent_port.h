#pragma once
// A port that shows nothing, plays nothing and runs no clock: every dialog answers with its first
// button. The benchmarks measure the rules alone with it.

#include <string>

#include "context/port.h"

namespace varnholt::bench {

class SilentPort final : public Port {
public:
    int ShowDialog(const DialogRequest&) override { return 1; }
    void ShowModal(Screen) override {}
    void SetVisible(Screen, bool) override {}
    void CloseScreen(Screen) override {}
    void Refresh(Display) override {}
    void OpenChannel(Channel, const std::string&) override {}
    void StartChannel(Channel) override {}
    void StopChannel(Channel) override {}
    void RewindChannel(Channel) override {}
    void CloseChannel(Channel) override {}
    void PlayEffect(const std::string&) override {}
    void SetVolume(SoundKind, int) override {}
    void StartTimer(TimerId, int) override {}
    void StopTimer(TimerId) override {}
    bool TimerRunning(TimerId) const override { return false; }
    bool OpenUrl(const std::string&) override { return false; }
};

}  // namespace varnholt::bench
