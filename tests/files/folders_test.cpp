#include "files/folders.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;

// An install prefix and a build tree side by side, with only the folders each case creates.
class DataFolderLookup : public ::testing::Test {
protected:
    DataFolderSearch Search(const fs::path& program) const {
        DataFolderSearch search;
        search.program = program;
        search.xdgDataDirs = (root() / "xdg1").string() + ":relative/ignored:" + (root() / "xdg2").string();
        search.buildTree = root() / "build";
        search.buildData = root() / "build" / "data";
        search.fromProgram = "../share/varnholt";
        return search;
    }
    fs::path Make(const fs::path& relative) const {
        fs::create_directories(root() / relative);
        return root() / relative;
    }
    const fs::path& root() const { return temp_.path(); }

private:
    testing::TempFolder temp_;
};

TEST_F(DataFolderLookup, TriesThePlacesInOrder) {
    const fs::path installed = root() / "prefix" / "games" / "varnholt";
    const fs::path built = root() / "build" / "src" / "varnholt";
    // An installed program: beside its prefix, then the XDG folders in their order; never the build.
    EXPECT_EQ(
        DataFolderCandidates(Search(installed)),
        (std::vector<fs::path>{root() / "prefix/share/varnholt", root() / "xdg1/varnholt", root() / "xdg2/varnholt"}));
    // A program in its build tree reads its build's data first.
    EXPECT_EQ(DataFolderCandidates(Search(built)).front(), root() / "build" / "data");
    // A chosen folder is the only one.
    DataFolderSearch chosen = Search(installed);
    chosen.chosen = "/somewhere";
    EXPECT_EQ(DataFolderCandidates(chosen), std::vector<fs::path>{"/somewhere"});
    // Without XDG_DATA_DIRS, its default folders.
    DataFolderSearch plain = Search(installed);
    plain.xdgDataDirs.clear();
    EXPECT_EQ(DataFolderCandidates(plain).back(), fs::path("/usr/share/varnholt"));
}

TEST_F(DataFolderLookup, FindsTheFirstThatExists) {
    const fs::path installed = root() / "prefix" / "games" / "varnholt";
    Make("build/data");
    Make("xdg2/varnholt");
    EXPECT_EQ(FindDataFolder(Search(installed)).path,
              root() / "xdg2/varnholt");  // the build tree is not looked at
    Make("prefix/share/varnholt");
    EXPECT_EQ(FindDataFolder(Search(installed)).path, root() / "prefix/share/varnholt");
    // A build folder with a similar name is not the build tree.
    EXPECT_EQ(FindDataFolder(Search(root() / "build-other" / "varnholt")).path, root() / "xdg2/varnholt");
    EXPECT_EQ(FindDataFolder(Search(root() / "build" / "src" / "varnholt")).path, root() / "build" / "data");
}

TEST_F(DataFolderLookup, SaysWhereItLookedWhenNothingExists) {
    const FolderChoice none = FindDataFolder(Search(root() / "prefix" / "games" / "varnholt"));
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.problem.find((root() / "prefix/share/varnholt").string()), std::string::npos) << none.problem;
    EXPECT_NE(none.problem.find("--data"), std::string::npos) << none.problem;

    DataFolderSearch chosen = Search(root() / "prefix" / "games" / "varnholt");
    chosen.chosen = (root() / "missing").string();
    Make("prefix/share/varnholt");  // a chosen folder that does not exist is not replaced by another
    const FolderChoice missing = FindDataFolder(chosen);
    EXPECT_TRUE(missing.path.empty());
    EXPECT_NE(missing.problem.find("missing\" does not exist"), std::string::npos) << missing.problem;
}

TEST(UserFolder, FollowsOptionVariableXdgThenHome) {
    struct Case {
        const char *option, *varnholtHome, *xdgDataHome, *home;
        const char* folder;  // empty: refused
    };
    for (const Case& c : {
             Case{"/o", "/v", "/x", "/h", "/o"}, Case{"", "/v", "/x", "/h", "/v"},
             Case{"", "", "/x", "/h", "/x/varnholt"},
             Case{"", "", "relative", "/h", "/h/.local/share/varnholt"},  // a relative XDG_DATA_HOME is ignored
             Case{"", "", "", "/h", "/h/.local/share/varnholt"},
             Case{"", "", "", "", ""},  // no HOME: no folder rather than the current one
         }) {
        const FolderChoice choice = ChooseUserFolder(c.option, c.varnholtHome, c.xdgDataHome, c.home);
        EXPECT_EQ(choice.path, fs::path(c.folder))
            << c.option << "|" << c.varnholtHome << "|" << c.xdgDataHome << "|" << c.home;
        EXPECT_EQ(choice.problem.empty(), *c.folder != '\0') << choice.problem;
    }
}

}  // namespace
}  // namespace varnholt
