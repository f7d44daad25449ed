#include "context/game_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace varnholt {
namespace {

// Where the README is found from the data folder: installed beside it, or in the source tree that
// holds the build's data folder; nowhere else.
TEST(GamePage, TheReadmeBesideTheDataFolder) {
    struct Case {
        const char* readme;  // relative to the root; nullptr: none
        const char* data;
    };
    for (const Case& c : {Case{"share/doc/varnholt/README.md", "share/varnholt"}, Case{"README.md", "build-test/data"},
                          Case{nullptr, "share/varnholt"}, Case{"share/README.md", "share/varnholt"}}) {
        testing::TempFolder root;
        std::filesystem::create_directories(root.path() / c.data);
        if (c.readme) {
            std::filesystem::create_directories((root.path() / c.readme).parent_path());
            std::ofstream(root.path() / c.readme) << "# Varnholt\n";
        }
        const bool found = c.readme && std::string(c.readme) != "share/README.md";
        EXPECT_EQ(ReadmeAddress(root.path() / c.data),
                  found ? (root.path() / c.readme).lexically_normal().string() : std::string())
            << c.data;
    }
    EXPECT_EQ(ReadmeAddress({}), "");
}

}  // namespace
}  // namespace varnholt
