#pragma once
// Owns the one instance of every screen and wires them to the port. The background window is made at
// once; every other screen when it is first asked for (to be shown, refreshed or looked at), so the
// program's first window does not wait for screens a session may never open.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "context/screen_ids.h"
#include "kit/screen_context.h"
#include "program/screens/qt_port.h"

namespace varnholt::ui {

class ScreenBase;
class BackgroundWindow;

class ScreenRegistry final : public QtPort::ScreenSource {
public:
    ScreenRegistry(ScreenContext context, QtPort& port);
    ~ScreenRegistry() override;

    BackgroundWindow& background() { return *background_; }
    // The screen, made now if it was not yet; null for the background and while it is being made.
    ScreenBase* screen(Screen s) override;
    ScreenBase* made(Screen s) const override { return screens_[static_cast<std::size_t>(s)]; }
    // Refreshes are pure redraws of the game's state: the last one asked for each display is
    // enough, done once the screen exists.
    void RefreshWhenMade(Screen s, Display display) override;

private:
    QtPort& port_;
    ScreenContext guided_;
    std::unique_ptr<BackgroundWindow> background_;  // owns every other screen as its children
    std::array<ScreenBase*, kScreenCount> screens_{};
    std::array<bool, kScreenCount> making_{};
    std::vector<std::pair<Screen, Display>> pendingRefreshes_;
};

}  // namespace varnholt::ui
