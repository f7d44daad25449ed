// `varnholt-scenario new`: the source it writes passes the check against the game's own monster and
// item files, compiles, and the game starts it from the user folder.

#include <gtest/gtest.h>

#include <sstream>

#include "context/scenario_loader.h"
#include "scenario/scenario_tool.h"
#include "support/temp_folder.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt::scenario {
namespace {

TEST(NewScenario, PassesTheCheckCompilesAndLoadsIntoTheGame) {
    testing::TempFolder work;
    const std::string folder = work.path().string();
    std::ostringstream out, err;
    ASSERT_EQ(RunScenarioTool({"new", "isle", folder}, out, err), 0) << err.str();
    EXPECT_EQ(RunScenarioTool({"check", "--data", VARNHOLT_DATA_DIR, folder + "/isle.scn"}, out, err), 0)
        << out.str() << err.str();
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();

    const std::string user = folder + "/user";
    ASSERT_EQ(RunScenarioTool({"compile", folder + "/isle.scn", user}, out, err), 0) << err.str();
    varnholt::testing::TestGame t;
    t.game.folders = {VARNHOLT_DATA_DIR, user};
    ASSERT_TRUE(ReadModuleFile(t.game, "isle"));
    ASSERT_TRUE(ReadScenarioData(t.game));
    EXPECT_EQ(t.game.world.lords[1][lord::kInPlay], 1);
    EXPECT_EQ(t.game.world.lords[2][lord::kInPlay], 1);
    EXPECT_EQ(t.game.world.monsterTexts.get(1, monster::kNameText), "Plague rat") << "the game's beasts";

    // It never replaces a file, and a name must be a plain file name.
    std::ostringstream again;
    EXPECT_EQ(RunScenarioTool({"new", "isle", folder}, out, again), 1);
    EXPECT_NE(again.str().find("already exists"), std::string::npos) << again.str();
    for (const char* bad : {"two words", "../up", "quote\"d"})
        EXPECT_EQ(RunScenarioTool({"new", bad, folder}, out, err), 1) << bad;
}

}  // namespace
}  // namespace varnholt::scenario
