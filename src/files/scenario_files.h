#pragma once
// The four scenario files and where their records go in the world state:
//   <name>.mod    110 records: module values 0..99, module texts 0..9
//   <name>.map  11504 records: fields (x 1..10, y 1..10, property 1..100), sites 1..10 x 100,
//                              lords 1..4 x 100, scenario settings 0..99, faction names 1..4
//   <name>.mon  11000 records: monsters 1..100 x 100 properties, then 100 x texts 1..10
//   <name>.itm  55000 records: items 1..500 x 100 properties, then 500 x texts 1..10
// A reader fills the object it is given; on an error that object may be partly filled, so callers
// read into a fresh copy and keep it only when the read succeeded (see scenario_loader.h).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/scenario_records.h"
#include "world/world.h"

namespace varnholt {

inline constexpr std::size_t kModuleFileRecords = 110;
inline constexpr std::size_t kMapFileRecords = 11504;
inline constexpr std::size_t kMonsterFileRecords = 11000;
inline constexpr std::size_t kItemFileRecords = 55000;
inline constexpr int kFileTexts = 10;  // texts 1..10 of a monster or item come from its file

// Module texts with a meaning.
inline constexpr int kModuleTitle = 1;
inline constexpr int kModuleDescription = 3;
inline constexpr int kModuleMapName = 6;
inline constexpr int kModuleMonsterName = 8;
inline constexpr int kModuleItemName = 9;

inline constexpr const char* kModuleExtension = ".mod";
inline constexpr const char* kMapExtension = ".map";
inline constexpr const char* kMonsterExtension = ".mon";
inline constexpr const char* kItemExtension = ".itm";

// The content of a module file, kept apart from the world until it was read completely.
struct ScenarioModule {
    std::array<int32_t, kScenarioValues> values{};
    std::array<std::string, kModuleTexts> texts{};

    bool operator==(const ScenarioModule&) const = default;
};

// Decoders: each returns an empty string on success, else what is wrong ("is too short: 1234 of
// 11504 records"). Records after the last one a file needs are ignored.
std::string DecodeModule(RecordReader& reader, ScenarioModule& module);
std::string DecodeMap(RecordReader& reader, World& world);
std::string DecodeMonsters(RecordReader& reader, World& world);
std::string DecodeItems(RecordReader& reader, World& world);

// The same for a file; the error names the file ("\"x.map\" is too short: ...").
std::string ReadModuleFileInto(const std::filesystem::path& file, ScenarioModule& module);
std::string ReadMapFileInto(const std::filesystem::path& file, World& world);
std::string ReadMonsterFileInto(const std::filesystem::path& file, World& world);
std::string ReadItemFileInto(const std::filesystem::path& file, World& world);

// Encoders: the records in file order, texts cut to 255 characters, filler zeroed.
std::string EncodeModule(const ScenarioModule& module);
std::string EncodeMap(const World& world);
std::string EncodeMonsters(const World& world);
std::string EncodeItems(const World& world);

// Writes encoded records atomically. Returns an empty string on success, else the reason.
std::string WriteScenarioFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace varnholt
