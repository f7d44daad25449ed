#pragma once
// The screen's size asked of the X server before Qt starts: the window scale is a setting of the
// application object, so knowing the screen beforehand lets the program make that object once, at
// the right scale. It is a guess the application checks (with several monitors the X screen spans
// them all, while Qt measures the primary one). Empty where there is no X display to ask (another
// Qt platform is named, no $DISPLAY) or the server does not answer.
//
// Keep the probe until the application object is made: a server with no other client (a bare
// virtual display) resets itself when the probe's connection closes, and Qt's connection would wait
// for that, longer than the probe saved.

#include <QMargins>
#include <QSize>

struct xcb_connection_t;

namespace varnholt::ui {

class ScreenProbe {
public:
    // The X screen's size in its own pixels; with `freeAreaOnly`, the inside of a window that fills
    // the part the window manager leaves free of panels (its _NET_WORKAREA), less the frame it draws
    // around a window (its answer to _NET_REQUEST_FRAME_EXTENTS), where it says.
    explicit ScreenProbe(bool freeAreaOnly);
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    QSize area() const { return area_; }
    // What the window manager's frame takes of a window's width and height (none in full screen).
    QSize FrameSize() const { return {frame_.left() + frame_.right(), frame_.top() + frame_.bottom()}; }

private:
    xcb_connection_t* connection_ = nullptr;
    QSize area_;
    QMargins frame_;
};

}  // namespace varnholt::ui
