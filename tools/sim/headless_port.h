#pragma once
// The simulator's port: the silent port with a clock. Every lord is a computer lord, so the rules
// show it nothing that matters; a dialog gets its first answer and nothing is recorded. The timers
// are kept on a clock of their own that moves only when the driver says so: the game driver fires
// the hand-over timer itself, the fight driver lets the fight clocks run. A file error is printed,
// and the status report's refresh is handed to whoever watches it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "context/silent_port.h"

namespace varnholt::sim {

class HeadlessPort final : public SilentPort {
public:
    // Called whenever the rules refresh the lord status report: after every computer step and
    // every automatic battle. The soak test checks the world there.
    std::function<void()> onStatusReport;

    int ShowDialog(const DialogRequest& request) override;
    void Refresh(Display display) override {
        if (display == Display::StatusReport && onStatusReport) onStatusReport();
    }
    // A started timer first ticks one interval from now, then every interval; starting a running
    // timer starts it afresh, as a restarted clock does.
    void StartTimer(TimerId timer, int intervalMs) override;
    void StopTimer(TimerId timer) override { timers_[Index(timer)].running = false; }
    bool TimerRunning(TimerId timer) const override { return timers_[Index(timer)].running; }

    // The clock, in milliseconds.
    int64_t Now() const { return now_; }
    void AdvanceTo(int64_t ms) { now_ = ms; }
    // The running timer that ticks first (the lower id of two at the same moment), and when.
    std::optional<TimerId> NextTimer() const;
    int64_t DueAt(TimerId timer) const { return timers_[Index(timer)].due; }
    // Moves the clock to the timer's tick and schedules its next one; the caller then runs the tick.
    void Tick(TimerId timer);

private:
    struct Clock {
        bool running = false;
        int64_t interval = 0;
        int64_t due = 0;
    };
    static std::size_t Index(TimerId timer) { return static_cast<std::size_t>(timer); }
    std::array<Clock, static_cast<std::size_t>(TimerId::Count)> timers_{};
    int64_t now_ = 0;
};

}  // namespace varnholt::sim
