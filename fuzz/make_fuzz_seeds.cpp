// Writes the seed corpora of the fuzz targets: small inputs taken from real files (the shipped
// scenario sources and the files compiled from them, savegames of games begun on them, progress
// files), so that each target starts from what the game meets rather than from nothing.
//   make_fuzz_seeds DIR    (the repository keeps them in fuzz/corpus)

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/general_data_file.h"
#include "files/key_file_reader.h"
#include "files/little_endian.h"
#include "files/scenario_records.h"
#include "persist/savegame_files.h"
#include "shipped_games.h"
#include "world/scenario_table.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Records(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (int32_t v : values) {
        char b[4];
        EncodeInt32(v, b);
        bytes.append(b, 4);
    }
    return bytes;
}

// One 6-byte edit: set the byte at `offset` of file `file` to `value`.
std::string Edit(uint8_t file, uint32_t offset, uint8_t value) {
    std::string e(6, '\0');
    e[0] = static_cast<char>(file);
    for (int b = 0; b < 4; ++b) e[static_cast<std::size_t>(1 + b)] = static_cast<char>((offset >> (8 * b)) & 0xFF);
    e[5] = static_cast<char>(value);
    return e;
}

// Edits that set the 32-bit value at `index` of a savegame's number file.
std::string SetValue(uint8_t file, uint32_t index, int32_t value) {
    std::string edits;
    for (uint32_t b = 0; b < 4; ++b)
        edits += Edit(file, index * 4 + b, static_cast<uint8_t>((static_cast<uint32_t>(value) >> (8 * b)) & 0xFF));
    return edits;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const fs::path root = argv[1];

    // Progress files as players have them: fresh, well played, older ones without (all) switches.
    const fs::path general = root / "general_data_fuzz";
    Write(general / "fresh", Records({1, 1, 1, 1, 1, 1}));
    Write(general / "played", Records({9, 5, 120, 0, 1, 0}));
    Write(general / "three_records", Records({4, 2, 9}));
    Write(general / "four_records", Records({4, 2, 9, 0}));
    Write(general / "five_and_a_half", Records({4, 2, 9, 0, 0}) + "ab");

    // The key file the game writes, and one a player edited (a bad line, a key taken, a command twice).
    const fs::path keys = root / "key_file_fuzz";
    Write(keys / "defaults", KeyFileText(KeyBindings{}));
    Write(keys / "edited",
          "# mine\nhire = J\nportal = J\nnorth = W Num+8\nnorth = Up\nbuild = \nno-such = K\r\nnoequals\n");

    // Settings files as the game writes them (Qt's format), and with quoting, comments and a list.
    const fs::path settings = root / "settings_file_fuzz";
    Write(settings / "defaults",
          "[display]\nfullscreen=false\nscale=auto\n\n[game]\nautosave=true\nkey-file=keys.txt\n\n"
          "[sound]\neffects-volume=100\nmusic-volume=100\n");
    Write(settings / "edited",
          "; mine\n[General]\nx=1\n[display]\nfullscreen=yes\nscale=9\n[game]\nautosave=false\n"
          "key-file=\"/home/me/a, b\\x41.txt\" ; comment\n[sound]\nmusic-volume=-1\neffects-volume=7,8\n");

    // Slot descriptions: five written ones, a fresh (empty) file's, and one cut inside a record.
    const fs::path slots = root / "slot_names_fuzz";
    Write(slots / "five", EncodeSlotNames({"Turn 3, the orcs", "", "Before the dragon", std::string(255, 'd'), "e"}));
    Write(slots / "fresh", EncodeSlotNames({}));
    Write(slots / "cut", EncodeSlotNames({"first", "second", "", "", ""}).substr(0, 700));

    // Edits of the decoder target's game: none, the lords it checks, a text's length byte, a cut file.
    const fs::path savegame = root / "savegame_fuzz";
    Write(savegame / "unchanged", "");
    Write(savegame / "current_lord", Edit(0, 163806 * 4, 7));
    Write(savegame / "hero_lord", Edit(0, 163805 * 4, 0));
    Write(savegame / "hero_name_length", Edit(1, 0, 255));
    Write(savegame / "cut_numbers", Edit(2, 655232, 0));

    // The start of each shipped scenario's four files (the target fills a short file up).
    const fs::path files = root / "scenario_files_fuzz";
    constexpr std::size_t kSeedRecords = 16;
    for (int k : {1, 6, 11}) {
        const fuzzing::ScenarioFiles& s = fuzzing::ShippedScenario(k);
        const std::string name = kScenarios[static_cast<std::size_t>(k - 1)].baseName;
        const std::string_view parts[] = {s.module, s.map, s.monsters, s.items};
        for (char which = 0; which < 4; ++which)
            Write(files / (name + "_" + std::to_string(which)),
                  std::string(1, which) +
                      std::string(parts[static_cast<std::size_t>(which)].substr(0, kSeedRecords * kRecordBytes)));
    }

    // Shipped sources as they are.
    const fs::path sources = root / "scenario_source_fuzz";
    const fs::path source = VARNHOLT_SOURCE_DIR;
    for (const char* name : {"data/scenarios/bloodmagic.scn", "data/scenarios/dragonhoard.scn",
                             "data/scenarios/beasts.scn", "tests/fixtures/scenarios/fixtures.scn"}) {
        std::ifstream in(source / name, std::ios::binary);
        Write(sources / fs::path(name).filename(), std::string(std::istreambuf_iterator<char>(in), {}));
    }

    // Every shipped scenario, begun afresh and from its savegame; a few damaged ones.
    const fs::path loaded = root / "loaded_game_fuzz";
    for (int k = 1; k <= kScenarioCount; ++k) {
        Write(loaded / ("scenario_" + std::to_string(k)), std::string(1, static_cast<char>(k - 1)));
        Write(loaded / ("savegame_" + std::to_string(k)), std::string(1, static_cast<char>((k - 1) | 0x10)));
    }
    constexpr uint32_t kLordGold = 77304 + 1;  // lord 1's property 1 is value 77304
    constexpr uint32_t kArmyX = 77704 + 1;     // army 1's property 1 is value 77704
    Write(loaded / "savegame_gold_at_the_top", std::string(1, '\x10') + SetValue(0, kLordGold, INT32_MAX));
    Write(loaded / "savegame_army_beside_the_map", std::string(1, '\x10') + SetValue(0, kArmyX, 11));
    Write(loaded / "map_castle_digit", std::string(1, '\x00') + Edit(1, 11000 * 256 + 19 * 256 + 1, '9'));
    std::printf("seed corpora written to %s\n", root.string().c_str());
    return 0;
}
