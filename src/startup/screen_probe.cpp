/*
 * Measures through a connection of its own to the X server how many pixels a window may fill, so
 * that a scale can be chosen before Qt's application object exists. The constructor does the work:
 * it finds the display's screen, takes its full size and, when only the free area is wanted, cuts
 * that down to the work area and then by the window manager's frame. A question that gets no
 * usable answer falls back to the whole screen or to no frame. The connection stays open until the
 * destructor.
 */
#include "startup/screen_probe.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QMargins>
#include <QRect>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace varnholt::ui {
namespace {

// An array, not a pointer, so that sizeof counts its characters: 14 with the closing zero, less
// one gives the 13 that the atom request needs.
constexpr char kWorkArea[] = "_NET_WORKAREA";

// The first desktop's free area as the window manager publishes it, within `screen`.
QSize FreeArea(xcb_connection_t* connection, xcb_window_t root, QSize screen) {
    // The 1 asks only for an existing atom: if no client has ever named the property, the answer
    // is XCB_ATOM_NONE and the whole screen counts as free.
    const auto atomCookie = xcb_intern_atom(connection, 1, sizeof(kWorkArea) - 1, kWorkArea);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return screen;
    const auto propertyCookie = xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection, propertyCookie, nullptr), &std::free);
    // The four values x, y, width and height take 4 * 4 = 16 bytes; anything shorter or of another
    // format must not be read as values[0] to values[3].
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16) return screen;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    const QRect free(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3]));
    // On a 1920 x 1080 screen, a work area of 1920 x 1053 at (0, 27) is kept whole, while one
    // reaching past the screen's edge is clipped to it.
    const QRect within = free & QRect(QPoint(0, 0), screen);
    return within.isEmpty() ? screen : within.size();
}

// Unlike the lookup in FreeArea, this creates a missing atom, so XCB_ATOM_NONE here means that the
// request failed, not that the name is unused.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The frame a window manager puts around a window (title bar and borders: left, right, top, bottom),
// asked of it for a window not yet shown; none without a window manager or when it does not answer.
QMargins FrameExtents(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || check == XCB_ATOM_NONE) return {};
    // A running window manager names its check window on the root. Without that property nobody
    // would answer, and the wait below would use up its full time for nothing.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> manager(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, screen.root, check, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!manager || xcb_get_property_value_length(manager.get()) < 4) return {};

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window is never mapped, so nothing appears on the screen. Property changes are selected
    // as it is created, before the request goes out, so the answer cannot slip by unnoticed.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, screen.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb keeps requests in a buffer and polling does not send them; without the flush the loop
    // would wait for an answer to a question not yet asked.
    xcb_flush(connection);

    // The window manager answers at once; a short wait keeps a silent one from delaying the start.
    QMargins frame;
    QElapsedTimer waited;
    waited.start();
    bool answered = false;
    // Polls about every 5 ms for at most 300 ms; a timeout or a broken connection leaves the frame
    // at zero.
    while (!answered && waited.elapsed() < 300) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection)) break;
            QThread::msleep(5);
            continue;
        }
        // The top bit only marks events sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->window != window || notify->atom != extents) continue;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        if (property && property->format == 32 && xcb_get_property_value_length(property.get()) >= 16) {
            // On a 1920 x 1080 screen, left and right together must stay under 480 and top and
            // bottom under 270. QMargins takes left, top, right, bottom, hence v[2] before v[1].
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
            // Left, right, top, bottom; a frame larger than a quarter of the screen is no frame.
            if (v[0] + v[1] < screen.width_in_pixels / 4u && v[2] + v[3] < screen.height_in_pixels / 4u)
                frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                                 static_cast<int>(v[3]));
        }
        // The first change of the property ends the wait even if its value was rejected; the frame
        // then stays zero.
        answered = true;
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return frame;
}

}  // namespace

ScreenProbe::ScreenProbe(bool freeAreaOnly) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The X server is asked only if Qt will use it too: an unset platform passes, another one such
    // as "offscreen" leaves without connecting.
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that too has to be released, so
    // connection_ is kept for the destructor.
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen that the display name selects; for number 1 that is one step. If the
    // list ends first, rem is 0 and no area is set.
    for (; it.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&it);
    if (it.rem <= 0) return;
    area_ = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    if (!freeAreaOnly) return;
    // A window's inside: the free area less the frame the window manager draws around it.
    area_ = FreeArea(connection_, it.data->root, area_);
    frame_ = FrameExtents(connection_, *it.data);
    // StartApplication takes the same FrameSize off Qt's measure, so both areas describe a
    // window's inside and can be compared.
    area_ -= FrameSize();
}

ScreenProbe::~ScreenProbe() {
    if (connection_) xcb_disconnect(connection_);
}

}  // namespace varnholt::ui
