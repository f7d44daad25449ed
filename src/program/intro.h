#pragma once
// The start-up intro IntroScreen: a tall story picture scrolls up through a small viewport like an old
// film, with flickering scratches over it. It ends on its own after 1250 scroll ticks or at a click.

#include "context/game.h"

namespace varnholt {

inline constexpr int kIntroScratchReturn = 26;  // where a scratch line starts again
inline constexpr int kIntroScratchBottom = 326;

// Shows IntroScreen modally and returns when it has closed.
void ShowStartUpIntro(Game& game);
// The intro window became active: the story starts to scroll (once the window is really seen).
void OnIntroActivated(Game& game);
// A mouse button pressed on the background or the story picture ends the intro at once.
void OnIntroClicked(Game& game);
// Scroll timer: the story moves up by 2 pixels; at -2500 the intro ends.
void OnIntroScrollTick(Game& game);
// Flicker timer: the scratch lines move, the circle and the ellipse jump and blink.
void OnIntroFlickerTick(Game& game);

}  // namespace varnholt
