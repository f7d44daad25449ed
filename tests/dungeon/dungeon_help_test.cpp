/*
 * Checks the dungeon screen's hover hints against its help dialogs: each control is hovered, and
 * where the hint mentions a right-click, asking for help must open exactly one dialog.
 */
#include "dungeon/dungeon_help.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace varnholt {
namespace {

using testing::TestGame;

// A hint of the dungeon screen that says "(for more info right-click)" keeps its word, Options too.
TEST(DungeonHelp, EveryHintThatPromisesMoreInfoHasIt) {
    TestGame t;
    int promised = 0;
    for (int c = static_cast<int>(DungeonControl::Eat); c <= static_cast<int>(DungeonControl::Retreat); ++c) {
        const auto control = static_cast<DungeonControl>(c);
        // Cleared so that a hint left by the previous control cannot be counted for this one.
        t.game.dungeon.hover = {};
        ShowDungeonHover(t.game, control);
        if (t.game.dungeon.hover.text.find("right-click") == std::string::npos) continue;
        ++promised;
        const std::size_t before = t.port.dialogs.size();
        t.port.Expect(Dialog::Help);
        ShowDungeonHelp(t.game, control);
        ASSERT_EQ(t.port.dialogs.size(), before + 1) << t.game.dungeon.hover.text;
        EXPECT_EQ(t.port.dialogs.back().buttons, std::vector<std::string>{"Continue"});
    }
    // Without this count the loop would also pass if no hint held the phrase.
    EXPECT_EQ(promised, 10);
    t.port.Expect(Dialog::Help);
    ShowDungeonHelp(t.game, DungeonControl::Options);
    EXPECT_EQ(t.port.dialogs.back().title, "Help mode: Options");
}

}  // namespace
}  // namespace varnholt
