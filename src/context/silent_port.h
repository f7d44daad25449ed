#pragma once
// A port that shows nothing and plays nothing, for the programs that run the rules without a
// window: the benchmarks, the fuzz targets and the simulator. Every dialog answers with its first
// button, no web address opens, and no timer ever runs; a program that needs the rules to see its
// timers running overrides the three timer calls.

#include <string>

#include "context/port.h"

namespace varnholt {

class SilentPort : public Port {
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

}  // namespace varnholt
