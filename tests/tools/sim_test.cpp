// The simulator's own parts: its command line, batches on several threads, the headless clock and
// the scripted player of the dungeon fights.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/batch.h"
#include "sim/fight_sim.h"
#include "sim/headless_port.h"
#include "sim/options.h"
#include "world/properties.h"

namespace varnholt {
namespace {

const std::filesystem::path kData(VARNHOLT_BUILD_DATA_DIR);

TEST(SimOptions, ReadsTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool help;
        int jobs;
        std::string fights;
    };
    const std::vector<Case> cases = {
        {{"--help"}, true, true, 1, ""},
        {{"1", "--help"}, true, true, 1, ""},
        {{"dragonhoard", "--games", "4", "--jobs", "2"}, true, false, 2, ""},
        {{"--fights", "beasts", "--reaction", "0"}, true, false, 1, "beasts"},
        {{}, false, false, 1, ""},                                 // no scenario
        {{"1", "--jobs", "0"}, false, false, 1, ""},               // at least one job
        {{"1", "--jobs"}, false, false, 1, ""},                    // a number is missing
        {{"1", "--games", "2x"}, false, false, 1, ""},             // not a number
        {{"1", "--fights", "beasts"}, false, false, 1, "beasts"},  // a scenario or fights, not both
        {{"1", "2"}, false, false, 1, ""},
        {{"1", "--frobnicate"}, false, false, 1, ""},
    };
    for (const Case& c : cases) {
        sim::Options o;
        const auto error = sim::ParseOptions(c.args, o);
        const std::string what = c.args.empty() ? "(nothing)" : c.args.front() + " ...";
        EXPECT_EQ(!error.has_value(), c.ok) << what << ": " << error.value_or("");
        if (!c.ok) continue;
        EXPECT_EQ(o.help, c.help) << what;
        EXPECT_EQ(o.jobs, c.jobs) << what;
        EXPECT_EQ(o.fights, c.fights) << what;
    }
}

// Game i of a batch is the same game whatever the number of threads, and it is reported in order.
TEST(SimBatch, SeveralJobsPlayTheSameGamesAsOne) {
    const Folders folders{kData, kData};
    sim::GameSetup setup;
    setup.scenario = "thearena";
    setup.seed = 11;
    setup.turnLimit = 12;
    auto play = [&](int jobs) {
        std::string text;
        std::vector<int> order;
        const auto results = sim::PlayBatch(folders, setup, 3, false, jobs,
                                            [&](int number, const sim::GameSetup& s, const sim::GameResult& r) {
                                                order.push_back(number);
                                                text += sim::DescribeGame(number, s, r);
                                                return true;
                                            });
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << jobs << " jobs";
        return text + sim::DescribeBatch(results, 0);
    };
    const std::string one = play(1);
    EXPECT_NE(one.find("(seed 13)"), std::string::npos) << one;
    EXPECT_EQ(play(2), one);
}

TEST(SimBatch, AStoppedBatchReportsNoFurtherGame) {
    const Folders folders{kData, kData};
    sim::GameSetup setup;
    setup.scenario = "no-such-scenario";
    int reports = 0;
    const auto results =
        sim::PlayBatch(folders, setup, 6, false, 2, [&](int, const sim::GameSetup&, const sim::GameResult& r) {
            ++reports;
            return r.outcome != sim::Outcome::NotLoaded;
        });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(results.size(), 1u);
}

TEST(HeadlessClock, TimersTickAtTheirIntervalsInTimeOrder) {
    sim::HeadlessPort port;
    port.StartTimer(TimerId::OpponentBlow, 1300);
    port.StartTimer(TimerId::FightCooldown, 200);
    std::vector<std::pair<TimerId, int64_t>> ticks;
    while (ticks.size() < 8) {
        const auto next = port.NextTimer();
        ASSERT_TRUE(next);
        port.Tick(*next);
        ticks.emplace_back(*next, port.Now());
        if (*next == TimerId::FightCooldown && port.Now() == 1200) port.StopTimer(TimerId::FightCooldown);
    }
    const std::vector<std::pair<TimerId, int64_t>> expected = {
        {TimerId::FightCooldown, 200}, {TimerId::FightCooldown, 400},  {TimerId::FightCooldown, 600},
        {TimerId::FightCooldown, 800}, {TimerId::FightCooldown, 1000}, {TimerId::FightCooldown, 1200},
        {TimerId::OpponentBlow, 1300}, {TimerId::OpponentBlow, 2600}};
    EXPECT_EQ(ticks, expected);
    // A restarted timer counts its interval from now.
    port.StartTimer(TimerId::OpponentBlow, 1300);
    EXPECT_EQ(port.DueAt(TimerId::OpponentBlow), 2600 + 1300);
}

TEST(FightPlayer, ChoosesAsACarefulPlayer) {
    struct Case {
        const char* what;
        sim::FightSituation s;
        sim::Move move;
    };
    // hero health, max, hit, damage; foe health, max, hit, damage; heroic ready
    const std::vector<Case> cases = {
        {"equal hit values: the smash deals most", {25, 25, 10, 2, 30, 30, 10, 2, false}, sim::Move::Smash},
        {"the thrust kills most surely", {25, 25, 10, 3, 2, 30, 10, 2, false}, sim::Move::Thrust},
        {"only the smash can kill", {25, 25, 10, 2, 4, 30, 10, 2, false}, sim::Move::Smash},
        {"a far weaker hero thrusts", {25, 25, 4, 2, 30, 30, 14, 2, false}, sim::Move::Thrust},
        {"the strike kills", {3, 25, 10, 2, 6, 30, 10, 2, true}, sim::Move::Strike},
        {"near death against a fresh foe: flee", {4, 25, 10, 2, 20, 30, 10, 2, true}, sim::Move::Retreat},
        {"near death against a beaten foe: heal", {4, 25, 10, 2, 12, 30, 10, 2, true}, sim::Move::Heal},
        {"half health: heal", {12, 25, 10, 2, 20, 30, 10, 2, true}, sim::Move::Heal},
        {"healthy: keep the heroic actions", {20, 25, 10, 2, 20, 30, 10, 2, true}, sim::Move::Smash},
        {"near death without heroic actions: fight on", {2, 25, 10, 2, 20, 30, 10, 2, false}, sim::Move::Smash},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(sim::ChooseMove(c.s)), static_cast<int>(c.move)) << c.what;
    EXPECT_DOUBLE_EQ(sim::HitChance(10, 10, Attack::Thrust), 123.0 / 144);
    EXPECT_DOUBLE_EQ(sim::HitChance(10, 10, Attack::Slash), 99.0 / 144);
    EXPECT_DOUBLE_EQ(sim::HitChance(10, 10, Attack::Smash), 89.0 / 144);
}

// The real fight rules decide: a top hero always beats vermin, a new hero never beats a level-10
// monster, and a fight replays exactly from its seed.
TEST(FightArena, FightsByTheRealRules) {
    const Folders folders{kData, kData};
    sim::FightArena arena(folders, 1, 500);
    ASSERT_EQ(arena.Load("beasts", "armoury"), "");
    const int crow = 2, hydra = 46, wolf = 13;
    ASSERT_EQ(arena.world().monsters[crow][monster::kLevel], 0);
    ASSERT_EQ(arena.world().monsters[hydra][monster::kLevel], 10);
    sim::FightTally easy, hopeless;
    std::vector<sim::FightEnd> first, again;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        easy.Add(arena.Fight(8, sim::Gear::None, crow, seed, false));
        hopeless.Add(arena.Fight(1, sim::Gear::None, hydra, seed, true));
        first.push_back(arena.Fight(2, sim::Gear::None, wolf, seed, false));
    }
    for (uint32_t seed = 1; seed <= 20; ++seed) again.push_back(arena.Fight(2, sim::Gear::None, wolf, seed, false));
    EXPECT_EQ(easy.won, 20);
    EXPECT_EQ(hopeless.won, 0);
    EXPECT_EQ(hopeless.unfinished, 0);
    EXPECT_EQ(first, again);

    // The gear of its level makes a hero stronger than its bare hands.
    const int highwayman = 20;
    ASSERT_EQ(arena.world().monsters[highwayman][monster::kLevel], 4);
    sim::FightTally bare, equipped;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        bare.Add(arena.Fight(2, sim::Gear::None, highwayman, seed, true));
        equipped.Add(arena.Fight(2, sim::Gear::Common, highwayman, seed, true));
    }
    EXPECT_GT(equipped.won, bare.won);
}

}  // namespace
}  // namespace varnholt
