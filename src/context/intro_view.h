#pragma once
// What the start-up intro IntroScreen shows: the story picture scrolling through the viewport, and the
// four shapes of the old-film flicker. Positions of the shapes are in the story picture's own
// coordinates, so they travel with it.

#include <cstdint>

namespace varnholt {

inline constexpr int kIntroTickMs = 50;
inline constexpr int kIntroScrollStep = 2;       // pixels per tick
inline constexpr int kIntroStoryEnd = -2500;     // the story picture's top when the intro ends
inline constexpr int kIntroFlickerChance = 100;  // in 1000

struct IntroShape {
    int left = 0;
    int top = 0;
    bool visible = false;
};

struct IntroView {
    bool running = false;  // the intro is open; ticks after it closed do nothing
    int32_t t = 0;         // scroll ticks so far
    int storyTop = 0;      // top of the story picture inside the viewport, 0 down to -2500
    IntroShape line1;      // the scratch lines, 1000 x 3
    IntroShape line2;
    IntroShape circle;   // 41 x 41
    IntroShape ellipse;  // 17 x 33
};

}  // namespace varnholt
