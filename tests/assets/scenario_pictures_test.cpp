// The asset check learns the monster and item pictures from the compiled files: absent entries
// name nothing, a present one without a picture base and an unreadable file are problems, and
// pictures named twice are checked once.

#include "scenario_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "files/scenario_files.h"
#include "world/properties.h"
#include "world/world.h"

namespace varnholt::assets {
namespace {

namespace fs = std::filesystem;

TEST(ScenarioPictures, NamesThePicturesOfPresentEntriesAndReportsBadOnes) {
    const fs::path folder = fs::path(::testing::TempDir()) / "scenario_pictures_test";
    fs::remove_all(folder);
    fs::create_directories(folder);

    auto world = std::make_unique<World>();
    world->monsters[3][monster::kPresent] = 1;
    world->monsterTexts.set(3, monster::kPictureText, "m1_ghoul");
    world->monsters[4][monster::kPresent] = 1;
    world->monsterTexts.set(4, monster::kPictureText, "m1_ghoul");   // shared: named once
    world->monsters[5][monster::kPresent] = 1;                       // present, but no picture
    world->monsterTexts.set(7, monster::kPictureText, "m1_absent");  // not present: not named
    world->items[2][item::kPresent] = 1;
    world->itemTexts.set(2, item::kPictureText, "m1_torc");
    ASSERT_EQ(WriteScenarioFile(folder / "crypt.mon", EncodeMonsters(*world)), "");
    ASSERT_EQ(WriteScenarioFile(folder / "hoard.itm", EncodeItems(*world)), "");
    ASSERT_EQ(WriteScenarioFile(folder / "broken.itm", EncodeItems(*world).substr(0, 2560)), "");

    const NamedPictures named = PicturesNamedByScenarioFiles(folder);
    EXPECT_EQ(named.files, 2);
    EXPECT_EQ(named.names,
              (std::vector<std::string>{"m1_ghoul.jpg", "m1_ghoul_red.jpg", "m1_torc.jpg", "m1_torc_g.jpg"}));
    ASSERT_EQ(named.problems.size(), 2u);
    EXPECT_NE(named.problems[0].find("broken.itm"), std::string::npos) << named.problems[0];
    EXPECT_EQ(named.problems[1], "monster 5 of crypt.mon has no picture");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace varnholt::assets
