#include "context/silent_port.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

// The benchmarks, the fuzz targets and the simulator run the rules on this port and rely on the
// rules going on by themselves: every dialog, of whatever kind and with however many buttons, takes
// its first button, and a started timer never runs (the benchmarks fire no clock).
TEST(SilentPort, AnswersEveryDialogWithItsFirstButtonAndRunsNoTimer) {
    SilentPort port;
    for (Dialog kind : {Dialog::BossMessage, Dialog::PictureMessage, Dialog::Notice, Dialog::TwoChoice,
                        Dialog::Question, Dialog::Choice, Dialog::Help, Dialog::GameOver, Dialog::Error}) {
        DialogRequest request;
        request.kind = kind;
        request.buttons = {"a", "b", "c"};
        request.disabledButton = 2;
        EXPECT_EQ(port.ShowDialog(request), 1) << static_cast<int>(kind);
    }
    for (int t = 0; t < static_cast<int>(TimerId::Count); ++t) {
        const auto timer = static_cast<TimerId>(t);
        port.StartTimer(timer, 100);
        EXPECT_FALSE(port.TimerRunning(timer)) << t;
    }
    EXPECT_FALSE(port.OpenUrl("https://example.org/"));
}

}  // namespace
}  // namespace varnholt
