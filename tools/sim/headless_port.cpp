#include "sim/headless_port.h"

#include <iostream>

namespace varnholt::sim {

int HeadlessPort::ShowDialog(const DialogRequest& request) {
    // A file that cannot be read is the one thing the person running the simulator must hear of.
    if (request.kind == Dialog::Error) std::cerr << "varnholt-sim: " << request.text << '\n';
    return 1;
}

void HeadlessPort::StartTimer(TimerId timer, int intervalMs) {
    Clock& c = timers_[Index(timer)];
    c.running = true;
    // A zero interval would tick forever at the same moment; Qt's own timers tick as fast as they can.
    c.interval = intervalMs > 0 ? intervalMs : 1;
    c.due = now_ + c.interval;
}

std::optional<TimerId> HeadlessPort::NextTimer() const {
    std::optional<TimerId> next;
    for (std::size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i].running && (!next || timers_[i].due < timers_[Index(*next)].due)) next = static_cast<TimerId>(i);
    return next;
}

void HeadlessPort::Tick(TimerId timer) {
    Clock& c = timers_[Index(timer)];
    now_ = c.due;
    c.due += c.interval;
}

}  // namespace varnholt::sim
