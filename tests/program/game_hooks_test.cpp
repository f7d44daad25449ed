/*
 * Checks that a freshly built game starts with the nine hooks listed here empty and that a single
 * call to InstallGameHooks fills them all.
 */
#include "program/game_hooks.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_port.h"

namespace varnholt {
namespace {

// Every call a lower layer makes upward has its answer once the program has filled the hooks.
TEST(GameHooks, InstallFillsEverySlot) {
    testing::FakePort port;
    Game game(port, std::make_unique<SeededRandom>(1), Folders{});
    const GameHooks& h = game.hooks;
    EXPECT_FALSE(h.applyAction || h.siteBattleWon || h.dungeonThemeFind || h.offerDungeonCheat || h.tutorial.event ||
                 h.tutorial.refuses || h.tutorial.holdsBlows || h.tutorial.forcesMonster || h.tutorial.protectsHero);
    InstallGameHooks(game);
    // A failure names its slot by position in this array, counted from 0, so slot 4 is
    // tutorial.event. A new hook has to be added both here and to the check above.
    const bool filled[] = {
        h.applyAction != nullptr,         h.siteBattleWon != nullptr,          h.dungeonThemeFind != nullptr,
        h.offerDungeonCheat != nullptr,   h.tutorial.event != nullptr,         h.tutorial.refuses != nullptr,
        h.tutorial.holdsBlows != nullptr, h.tutorial.forcesMonster != nullptr, h.tutorial.protectsHero != nullptr};
    for (std::size_t slot = 0; slot < std::size(filled); ++slot) EXPECT_TRUE(filled[slot]) << "slot " << slot;
}

}  // namespace
}  // namespace varnholt
