#pragma once
// A scenario source: the human-readable text the scenario tool compiles into the binary scenario
// files (docs/scenario-format.md). One source holds sections, each of which becomes one file:
//   [module NAME]    NAME.mod      [map NAME]    NAME.map
//   [monsters NAME]  NAME.mon      [items NAME]  NAME.itm

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/scenario_files.h"
#include "world/world.h"

namespace varnholt::scenario {

inline constexpr int kMaxSections = 32;  // bounds the memory a source can ask for
inline constexpr int kMaxReportedErrors = 50;
// The longest line a source may have: a row of a hundred properties and ten texts fits many times,
// and the words of one line, held while it is parsed, stay small.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

enum class SectionKind { Module, Map, Monsters, Items };

// One section. A map, monster or item section fills only its own part of `world`.
struct Section {
    SectionKind kind = SectionKind::Module;
    std::string name;
    int line = 0;
    ScenarioModule module;         // module sections
    std::unique_ptr<World> world;  // the other sections
};

struct ScenarioSource {
    std::vector<Section> sections;

    const Section* Find(SectionKind kind, const std::string& name) const;
};

// The file extension of a section's output (".mod", ".map", ".mon", ".itm").
const char* Extension(SectionKind kind);

// Parses a source. On success `errors` stays empty; otherwise it holds "line N: ..." messages (at
// most kMaxReportedErrors) and the source must not be used. A module that does not name its map,
// monster or item file gets the one section of that kind in the source.
ScenarioSource ParseScenarioSource(std::string_view text, std::vector<std::string>& errors);

// The encoded file of a section (module, map, monster or item records).
std::string EncodeSection(const Section& section);

}  // namespace varnholt::scenario
