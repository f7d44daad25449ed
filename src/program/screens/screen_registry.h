#pragma once
// Creates the one instance of every screen, in the registry's order, and wires them to the port.

#include <array>
#include <memory>

#include "core/screens_list.h"
#include "core/screens/screen_context.h"

namespace varnholt::ui {

class QtPort;
class ScreenBase;
class TForm1;

class ScreenRegistry {
public:
    ScreenRegistry(ScreenContext context, QtPort& port);
    ~ScreenRegistry();

    TForm1& background() { return *background_; }
    ScreenBase* screen(Screen s) const { return screens_[static_cast<std::size_t>(s)]; }

private:
    std::unique_ptr<TForm1> background_;  // owns every other screen as its children
    std::array<ScreenBase*, kScreenCount> screens_{};
};

}  // namespace varnholt::ui
