#include "context/general_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "support/test_game.h"

namespace varnholt {
namespace {

using testing::TempFolder;
using testing::TestGame;

std::vector<int32_t> Records(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int32_t> records;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        uint32_t v = 0;
        for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(b)]);
        records.push_back(static_cast<int32_t>(v));
    }
    return records;
}

void WriteRecords(const std::filesystem::path& file, const std::vector<int32_t>& records) {
    std::ofstream out(file, std::ios::binary);
    for (int32_t r : records) {
        auto v = static_cast<uint32_t>(r);
        for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
    }
}

struct FileCase {
    const char* name;
    std::vector<int32_t> onDisk;  // empty: no file
    GeneralData expected;
    std::vector<int32_t> afterRead;  // the file once the read is done
};

class GeneralDataFileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(GeneralDataFileCases, ReadsAndRewritesAsTheFileRequires) {
    const FileCase& c = GetParam();
    TestGame t;
    const auto file = t.home.path() / kGeneralDataFileName;
    if (!c.onDisk.empty()) WriteRecords(file, c.onDisk);

    ReadGeneralData(t.game);

    EXPECT_EQ(t.game.general, c.expected);
    EXPECT_EQ(Records(file), c.afterRead);
    EXPECT_TRUE(t.port.dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, GeneralDataFileCases,
    ::testing::Values(FileCase{"AllSix", {5, 3, 17, 1, 0, 1}, {5, 3, 17, true, false, true}, {5, 3, 17, 1, 0, 1}},
                      // An older progress file: the switches fall back to on and the file grows to six records.
                      FileCase{"ThreeRecords", {4, 2, 9}, {4, 2, 9, true, true, true}, {4, 2, 9, 1, 1, 1}},
                      // A file cut inside the switches keeps those it holds; the missing ones are on.
                      FileCase{"FourRecords", {4, 2, 9, 0}, {4, 2, 9, false, true, true}, {4, 2, 9, 0, 1, 1}},
                      FileCase{"FiveRecords", {4, 2, 9, 0, 0}, {4, 2, 9, false, false, true}, {4, 2, 9, 0, 0, 1}},
                      // Only exactly 1 counts as on; nothing is rewritten on a plain read.
                      FileCase{"FlagValueTwo", {1, 1, 5, 2, 1, -1}, {1, 1, 5, false, true, false}, {1, 1, 5, 2, 1, -1}},
                      // A fresh installation starts with scenario 1, difficulty 1, no starts, all switches on.
                      FileCase{"Missing", {}, {1, 1, 0, true, true, true}, {1, 1, 0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeneralData, DamagedFileIsReportedAndNeverOverwritten) {
    TestGame t;
    const auto file = t.home.path() / kGeneralDataFileName;
    { std::ofstream(file, std::ios::binary) << "abc"; }
    t.port.Expect(Dialog::Error);

    ReadGeneralData(t.game);
    t.game.general.startCount += 1;
    WriteGeneralData(t.game);

    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_NE(t.port.dialogs[0].text.find(file.string()), std::string::npos);
    EXPECT_NE(t.port.dialogs[0].text.find("too short"), std::string::npos);
    EXPECT_EQ(t.game.general, (GeneralData{1, 1, 1, true, true, true}));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");
}

TEST(GeneralData, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
    TestGame t;
    // A user folder that is really a file cannot take a new file, not even for root.
    const auto notAFolder = t.home.path() / "occupied";
    { std::ofstream(notAFolder) << "x"; }
    t.game.folders.user = notAFolder;
    t.port.Expect(Dialog::Error);

    WriteGeneralData(t.game);

    ASSERT_EQ(t.port.dialogs.size(), 1u);
    EXPECT_NE(t.port.dialogs[0].text.find("could not be written"), std::string::npos);
    EXPECT_NE(t.port.dialogs[0].text.find(notAFolder.string()), std::string::npos);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(t.home.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(GeneralData, WriteReplacesTheWholeFile) {
    TempFolder dir;
    const auto file = dir.path() / kGeneralDataFileName;
    WriteRecords(file, {9, 9, 9, 9, 9, 9, 9, 9});
    ASSERT_EQ(WriteGeneralDataFile(file, GeneralData{2, 3, 4, false, true, false}), "");
    EXPECT_EQ(Records(file), (std::vector<int32_t>{2, 3, 4, 0, 1, 0}));
}

}  // namespace
}  // namespace varnholt
