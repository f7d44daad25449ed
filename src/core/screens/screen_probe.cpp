/*
 * Asks the X server for the size of the default screen, or of its free area, over an xcb
 * connection of its own. The constructor does all the work and leaves early when there is no X
 * display to ask; the destructor closes the connection.
 */
#include "core/screens/screen_probe.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QRect>
#include <cstdlib>
#include <memory>

namespace varnholt::ui {
namespace {

constexpr char kWorkArea[] = "_NET_WORKAREA";

// The first desktop's free area as the window manager publishes it, within `screen`.
QSize FreeArea(xcb_connection_t* connection, xcb_window_t root, QSize screen) {
    // The 1 asks for the atom only if it already exists, so without a window manager that
    // publishes it the reply is XCB_ATOM_NONE and the full screen size is used.
    const auto atomCookie = xcb_intern_atom(connection, 1, sizeof(kWorkArea) - 1, kWorkArea);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return screen;
    const auto propertyCookie = xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection, propertyCookie, nullptr), &std::free);
    // The four values x, y, width and height take 16 bytes; anything shorter must not be read
    // below.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16) return screen;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    const QRect free(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3]));
    // On a 1920x1080 screen, an area of 3840x1050 at (0, 30) that spans two monitors is cut to
    // 1920x1050.
    const QRect within = free & QRect(QPoint(0, 0), screen);
    return within.isEmpty() ? screen : within.size();
}

}  // namespace

ScreenProbe::ScreenProbe(bool freeAreaOnly) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and it still has to be disconnected, so it
    // stays in connection_ for the destructor.
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps on to the screen number that xcb_connect took from DISPLAY; `rem` reaches 0 if there
    // is no such screen.
    for (; it.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&it);
    if (it.rem <= 0) return;
    area_ = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    if (freeAreaOnly) area_ = FreeArea(connection_, it.data->root, area_);
}

ScreenProbe::~ScreenProbe() {
    if (connection_) xcb_disconnect(connection_);
}

}  // namespace varnholt::ui
