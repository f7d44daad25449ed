#include "program/intro.h"
#include "program/timers.h"
#include "support/scripted_random.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using testing::ScriptedRandom;
using testing::TestGame;

// Opens the intro as the start-up does and lets `whileOpen` play it; returns when it has closed.
void RunIntro(TestGame& t, const std::function<void()>& whileOpen) {
    t.port.onModal[Screen::Intro] = whileOpen;
    ShowStartUpIntro(t.game);
}

TEST(Intro, EndsOnItsOwnAfter1250TicksOrAtOnceOnAClick) {
    TestGame t;
    int ticksBeforeClose = 0;
    bool scrollWaitedForTheWindow = false;
    bool flickerFromTheStart = false;
    RunIntro(t, [&] {
        scrollWaitedForTheWindow = !t.port.TimerRunning(TimerId::IntroScroll);
        flickerFromTheStart = t.port.TimerRunning(TimerId::IntroFlicker);
        OnIntroActivated(t.game);
        while (t.port.TimerRunning(TimerId::IntroScroll) && ticksBeforeClose < 5000) {
            HandleTick(t.game, TimerId::IntroScroll);
            ++ticksBeforeClose;
        }
    });
    EXPECT_TRUE(scrollWaitedForTheWindow);
    EXPECT_TRUE(flickerFromTheStart);
    EXPECT_EQ(ticksBeforeClose, 1250);
    EXPECT_EQ(t.game.intro.t, 1250);
    EXPECT_EQ(t.game.intro.storyTop, -2500);
    EXPECT_EQ(t.port.closedScreens, std::vector<Screen>{Screen::Intro});
    EXPECT_FALSE(t.port.TimerRunning(TimerId::IntroFlicker));

    TestGame c;
    RunIntro(c, [&] {
        OnIntroActivated(c.game);
        for (int i = 0; i < 40; ++i) HandleTick(c.game, TimerId::IntroScroll);
        OnIntroClicked(c.game);
    });
    EXPECT_EQ(c.game.intro.storyTop, -80);
    EXPECT_EQ(c.port.closedScreens, std::vector<Screen>{Screen::Intro});
    EXPECT_FALSE(c.port.TimerRunning(TimerId::IntroScroll));
    EXPECT_FALSE(c.port.TimerRunning(TimerId::IntroFlicker));
    // A tick already queued when the intro closed changes nothing.
    HandleTick(c.game, TimerId::IntroScroll);
    HandleTick(c.game, TimerId::IntroFlicker);
    EXPECT_EQ(c.game.intro.storyTop, -80);
    EXPECT_EQ(c.port.closedScreens.size(), 1u);
}

TEST(Intro, CircleAndEllipseShowOnlyWhenTheirFirstDrawIsBelow100) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& r = *random;
    TestGame t(std::make_unique<ScriptedRandom>());  // the rules' generator: any draw fails
    t.game.SetCosmeticRandom(std::move(random));
    RunIntro(t, [&] {
        OnIntroActivated(t.game);
        for (int i = 0; i < 5; ++i) HandleTick(t.game, TimerId::IntroScroll);  // t = 5
        struct Draws {
            int32_t scratch, circle, ellipse;
        };
        for (const Draws& d : {Draws{500, 99, 100}, Draws{999, 0, 999}, Draws{100, 100, 42}}) {
            r.Queue(1000, d.scratch);
            r.Queue(1000, d.circle);
            r.Queue(513, 512);
            r.Queue(274, 0);
            r.Queue(1000, d.ellipse);
            r.Queue(513, 0);
            r.Queue(274, 273);
            HandleTick(t.game, TimerId::IntroFlicker);
            const IntroView& v = t.game.intro;
            EXPECT_EQ(v.circle.visible, d.circle < 100) << d.circle;
            EXPECT_EQ(v.ellipse.visible, d.ellipse < 100) << d.ellipse;
            // A new place each tick, on the part of the story in view (t = 5 scrolled it by 10).
            EXPECT_EQ(v.circle.left, 26 + 512);
            EXPECT_EQ(v.circle.top, 26 + 0 + 10);
            EXPECT_EQ(v.ellipse.left, 26);
            EXPECT_EQ(v.ellipse.top, 26 + 273 + 10);
        }
        EXPECT_TRUE(r.Done());
        OnIntroClicked(t.game);
    });
}

TEST(Intro, ScratchLinesRunDownAndStartAgain) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& r = *random;
    TestGame t(std::make_unique<ScriptedRandom>());  // the rules' generator: any draw fails
    t.game.SetCosmeticRandom(std::move(random));
    auto flicker = [&](int32_t scratchDraw) {
        r.Queue(1000, scratchDraw);
        for (int32_t bound : {1000, 513, 274, 1000, 513, 274}) r.Queue(bound, 500);
        HandleTick(t.game, TimerId::IntroFlicker);
    };
    RunIntro(t, [&] {
        const IntroView& v = t.game.intro;
        // t = 0: line 1 moves 10 a tick from 26 and starts again past 326.
        for (int i = 1; i <= 30; ++i) flicker(500);
        EXPECT_EQ(v.line1.top, 326);
        EXPECT_FALSE(v.line2.visible) << "line 2 waits for its chance";
        flicker(500);
        EXPECT_EQ(v.line1.top, 26);

        // Line 2 appears at 50 on a lucky draw, then runs 30 a tick until it passes 326 and hides.
        flicker(99);
        EXPECT_TRUE(v.line2.visible);
        EXPECT_EQ(v.line2.top, 80);
        for (int i = 0; i < 8; ++i) flicker(0);  // already showing: a lucky draw does not move it back
        EXPECT_EQ(v.line2.top, 320);
        EXPECT_TRUE(v.line2.visible);
        flicker(500);
        EXPECT_FALSE(v.line2.visible);
        EXPECT_EQ(v.line2.top, 26);
        EXPECT_EQ(v.line1.left, 0);
        OnIntroClicked(t.game);
    });
}

}  // namespace
}  // namespace varnholt
