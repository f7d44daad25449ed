/*
 * Pins the mapping from a tile code to a picture file name, once with chosen codes at the edges of
 * each family and once by holding a whole range of codes against the asset list.
 */
#include "display/tile_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace varnholt {
namespace {

TEST(TileFileName, EveryFamilyWithAndWithoutHighlight) {
    struct Case {
        int32_t code;
        bool highlight;
        const char* name;
    };
    for (const Case& c : {
             // Water has the same picture with and without highlight. For coasts the offset from
             // 100 splits into number and direction: 119 gives 19 = 4 * 4 + 3, the fifth coast
             // facing the fourth direction, west.
             Case{0, false, "m1_water1.jpg"},          Case{0, true, "m1_water1.jpg"},
             Case{100, false, "m1_coast1n.jpg"},       Case{101, false, "m1_coast1e.jpg"},
             Case{119, true, "m1blue_coast5w.jpg"},    Case{200, false, "m1_middle1.jpg"},
             Case{205, true, "m1blue_middle6.jpg"},    Case{300, false, "m1_corner1ne.jpg"},
             Case{311, true, "m1blue_corner3nw.jpg"},  Case{319, false, "m1_corner5nw.jpg"},
             Case{400, false, "m1_end1n.jpg"},         Case{423, true, "m1blue_end6w.jpg"},
             Case{500, false, "m1_semiend1ns.jpg"},    Case{503, true, "m1blue_semiend2ew.jpg"},
             Case{600, false, "m1_special1_a.jpg"},    Case{631, true, "m1blue_special8_d.jpg"},
             Case{632, false, "m1_mountain1ne.jpg"},   Case{633, false, "m1_mountain1nw.jpg"},
             Case{635, true, "m1blue_mountain1sw.jpg"},
             // Codes outside the families give the bare prefix.
             Case{120, false, "m1_.jpg"},              Case{206, true, "m1blue_.jpg"},
             Case{636, false, "m1_.jpg"},              Case{-3, false, "m1_.jpg"},
             Case{99, true, "m1blue_.jpg"},
         })
        EXPECT_EQ(TileFileName(c.code, c.highlight), c.name) << c.code << (c.highlight ? " highlighted" : "");
}

// Every code of the families names a picture the art generator makes.
TEST(TileFileName, EveryCodeNamesAListedPicture) {
    std::ifstream list(std::filesystem::path(VARNHOLT_SOURCE_DIR) / "data" / "assets.txt");
    // Without the list the set would be empty and each name would be reported as missing, so the
    // test stops here.
    ASSERT_TRUE(list) << "data/assets.txt";
    std::set<std::string> names;
    for (std::string line; std::getline(list, line);) names.insert(line);
    // Runs past 635, the last code with a picture, so a stray name beyond the families is caught
    // too.
    for (int32_t code = 0; code <= 700; ++code) {
        for (bool highlight : {false, true}) {
            const std::string name = TileFileName(code, highlight);
            // The bare prefix stands for a code outside the families, which has no picture to look
            // up.
            if (name == "m1_.jpg" || name == "m1blue_.jpg") continue;
            EXPECT_TRUE(names.count(name)) << code << " -> " << name;
        }
    }
}

}  // namespace
}  // namespace varnholt
