// Whole all-computer games on every shipped scenario, the world checked after every computer step
// and automatic battle: armies on enterable map fields (never a border field), moves 0..4, no
// negative troops, lords in play owning their castle fields. Every game must end or reach the turn
// limit; none may stall or break the world.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/folders.h"
#include "sim/sim_game.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

constexpr int kGamesPerScenario = 2;
constexpr int kTurnLimit = 200;

std::vector<std::string> ShippedScenarios() {
    std::vector<std::string> names;
    for (int k = 1; k <= kScenarioCount; ++k) {
        const std::string base = ScenarioAt(k).baseName;
        if (std::filesystem::exists(std::filesystem::path(VARNHOLT_BUILD_DATA_DIR) / (base + ".mod")))
            names.push_back(base);
    }
    return names;
}

TEST(SoakTest, AllComputerGamesKeepTheWorldWhole) {
    const std::filesystem::path data(VARNHOLT_BUILD_DATA_DIR);
    const Folders folders{data, data};
    const std::vector<std::string> scenarios = ShippedScenarios();
    ASSERT_FALSE(scenarios.empty()) << "no shipped scenario in " << data;
    for (const std::string& scenario : scenarios)
        for (int game = 1; game <= kGamesPerScenario; ++game) {
            sim::GameSetup setup;
            setup.scenario = scenario;
            setup.seed = static_cast<uint32_t>(1000 + game);
            setup.turnLimit = kTurnLimit;
            setup.difficulty = game == 1 ? 1 : 10;
            const sim::GameResult result = sim::PlayGame(folders, setup, true);
            const std::string what = sim::DescribeGame(game, setup, result);
            EXPECT_NE(result.outcome, sim::Outcome::NotLoaded) << scenario << ": " << what;
            EXPECT_NE(result.outcome, sim::Outcome::Stalled) << scenario << ": " << what;
            EXPECT_NE(result.outcome, sim::Outcome::Broken) << scenario << ": " << what;
            EXPECT_GT(result.steps, 0) << scenario;
        }
}

// The checks themselves catch a broken world.
TEST(SoakTest, InvariantsCatchABrokenWorld) {
    World w;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kCastleX] = 2;
    w.lords[1][lord::kCastleY] = 2;
    w.field(2, 2)[field::kOwner] = 1;
    w.field(2, 2)[field::kTerrainClass] = 1;
    w.armies[1][army::kInPlay] = 1;
    w.armies[1][army::kX] = 2;
    w.armies[1][army::kY] = 2;
    EXPECT_FALSE(sim::CheckWorldInvariants(w));
    w.armies[1][army::kMovesLeft] = -4;
    EXPECT_TRUE(sim::CheckWorldInvariants(w));
    w.armies[1][army::kMovesLeft] = 0;
    w.armies[1][army::kY] = 11;
    EXPECT_TRUE(sim::CheckWorldInvariants(w));
    w.armies[1][army::kY] = 2;
    w.armies[1][army::kKnights] = -1;
    EXPECT_TRUE(sim::CheckWorldInvariants(w));
    w.armies[1][army::kKnights] = 0;
    w.field(2, 2)[field::kOwner] = 3;
    EXPECT_TRUE(sim::CheckWorldInvariants(w));
}

}  // namespace
}  // namespace varnholt
