#include "program/intro.h"

namespace varnholt {
namespace {

void EndIntro(Game& game) {
    game.port.StopTimer(TimerId::IntroScroll);
    game.port.StopTimer(TimerId::IntroFlicker);
    game.intro.running = false;
    game.port.CloseScreen(Screen::Intro);
}

// The circle and the ellipse: the first draw decides whether the shape is seen this tick, then it
// jumps to a new place on the part of the story that is in view.
void Blink(Game& game, IntroShape& shape) {
    const int32_t chance = game.CosmeticRandom(1000);
    shape.left = 26 + game.CosmeticRandom(513);
    shape.top = 26 + game.CosmeticRandom(274) + 2 * game.intro.t;
    shape.visible = chance < kIntroFlickerChance;
}

}  // namespace

void ShowStartUpIntro(Game& game) {
    IntroView& intro = game.intro;
    intro = IntroView{};
    intro.running = true;
    intro.line1 = {0, kIntroScratchReturn, true};
    intro.line2 = {0, kIntroScratchReturn, false};
    game.port.Refresh(Display::Intro);
    // The scroll timer waits for the window to become active; the flicker runs from the start.
    game.port.StartTimer(TimerId::IntroFlicker, kIntroTickMs);
    game.port.ShowModal(Screen::Intro);
    // Closed by the window itself (Escape, the window manager): nothing may tick on.
    game.port.StopTimer(TimerId::IntroScroll);
    game.port.StopTimer(TimerId::IntroFlicker);
    intro.running = false;
}

void OnIntroActivated(Game& game) {
    if (game.intro.running && !game.port.TimerRunning(TimerId::IntroScroll))
        game.port.StartTimer(TimerId::IntroScroll, kIntroTickMs);
}

void OnIntroClicked(Game& game) {
    if (game.intro.running) EndIntro(game);
}

void OnIntroScrollTick(Game& game) {
    IntroView& intro = game.intro;
    if (!intro.running) {
        game.port.StopTimer(TimerId::IntroScroll);
        return;
    }
    intro.storyTop -= kIntroScrollStep;
    intro.t += 1;
    game.port.Refresh(Display::Intro);
    if (intro.storyTop <= kIntroStoryEnd) EndIntro(game);
}

void OnIntroFlickerTick(Game& game) {
    IntroView& intro = game.intro;
    if (!intro.running) {
        game.port.StopTimer(TimerId::IntroFlicker);
        return;
    }
    const int t = intro.t;

    intro.line1.left = 0;
    intro.line1.top += 2 * t + 10;
    if (intro.line1.top > kIntroScratchBottom) intro.line1.top = kIntroScratchReturn;

    intro.line2.left = 0;
    if (game.CosmeticRandom(1000) < kIntroFlickerChance && !intro.line2.visible) {
        intro.line2.top = 50;
        intro.line2.visible = true;
    }
    intro.line2.top += 2 * t + 30;
    if (intro.line2.top > 2 * t + kIntroScratchBottom) {
        intro.line2.top = kIntroScratchReturn;
        intro.line2.visible = false;
    }

    Blink(game, intro.circle);
    Blink(game, intro.ellipse);
    game.port.Refresh(Display::Intro);
}

}  // namespace varnholt
