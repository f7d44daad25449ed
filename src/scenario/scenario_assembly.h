#pragma once
// Finding and putting together the parts of one scenario: a module with its map, monster and item
// files, read from a source (and the sources beside it) or from compiled files. Shared by the
// scenario tool's commands and the scenario editor.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "files/scenario_files.h"
#include "scenario/scenario_source.h"
#include "world/world.h"

namespace varnholt::scenario {

// The records of a map file, apart from the rest of the world: small enough to copy whole.
struct MapRecords {
    std::array<RecordTable<kFieldGrid>, kFieldGrid> fieldColumns;  // [x][y]
    RecordTable<kSiteCount + 1> sites;
    RecordTable<kLordRecords> lords;
    std::array<int32_t, kScenarioValues> scenarioSettings{};
    std::array<std::string, kLordRecords> factionNames{};

    Record& field(int x, int y) { return fieldColumns[static_cast<std::size_t>(x)][y]; }
    const Record& field(int x, int y) const { return fieldColumns[static_cast<std::size_t>(x)][y]; }
    bool operator==(const MapRecords& other) const;
};

MapRecords MapRecordsOf(const World& world);
void PutMapRecords(const MapRecords& map, World& world);
// The monster (or item) table with its texts, from one world into another.
void CopyMonsters(const World& from, World& to);
void CopyItems(const World& from, World& to);

// Reads and parses a source file; problems go to `err` as "FILE:LINE: ..." (or "FILE: ...").
bool ReadSourceFile(const std::filesystem::path& file, ScenarioSource& source, std::ostream& err);

// The other sources in the folder of `target`, parsed; one that does not parse is reported and left out.
std::vector<ScenarioSource> NeighbourSources(const std::filesystem::path& target, std::ostream& err);

// A section of `source`, else of the first neighbour that has it; nullptr when none has.
const Section* FindSection(const ScenarioSource& source, const std::vector<ScenarioSource>& neighbours,
                           SectionKind kind, const std::string& name);

// A module read from its compiled file, with the map, monster and item files it names, all from the
// module's folder.
struct CompiledScenario {
    std::string name;  // the module file's name as found (its case may differ from the one asked for)
    ScenarioModule module;
    std::unique_ptr<World> world = std::make_unique<World>();
};
// `base` is the module file's path with or without ".mod".
bool LoadCompiledScenario(std::filesystem::path base, CompiledScenario& scenario, std::ostream& err);

// Reads one compiled map, monster or item file by its base name from `folder` (exact name, then
// ignoring case) into `world`. Returns an empty string on success, else what is wrong.
std::string ReadCompiledPart(const std::filesystem::path& folder, SectionKind kind, const std::string& name,
                             World& world);

}  // namespace varnholt::scenario
