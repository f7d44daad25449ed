/*
 * Gathers the parts of a scenario from source text or from compiled files. On the source side a
 * file is read whole, parsed, and its sections are looked up first in itself and then in the
 * sources beside it. On the compiled side the module file is found first, because its texts name
 * the map, monster and item files, which are then read into one shared world. Functions that can
 * fail write the reason to a stream or return it as text.
 */
#include "scenario/scenario_assembly.h"

#include <algorithm>
#include <fstream>

#include "files/folders.h"
#include "scenario/source_tokens.h"

namespace varnholt::scenario {
namespace fs = std::filesystem;
namespace {

// 64 times 2 to the 20th is 67,108,864 bytes; a file of exactly that size is still accepted.
constexpr std::uintmax_t kMaxSourceBytes = 64u << 20;

bool ReadText(const fs::path& file, std::string& text, std::ostream& err) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxSourceBytes) {
        err << file.string() << ": " << (ec ? ec.message() : "larger than 64 MB") << "\n";
        return false;
    }
    // Read straight into the text: the source is held once, not once more in a stream's buffer.
    std::ifstream in(file, std::ios::binary);
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives a short read, which is refused here rather
    // than parsed with zero bytes at its end.
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) {
        err << file.string() << ": cannot be read\n";
        return false;
    }
    return true;
}

// A module's path without ".mod": its folder and the name of the existing file.
bool FindModule(fs::path base, fs::path& folder, std::string& name, std::ostream& err) {
    if (base.extension() == kModuleExtension) base.replace_extension();
    // A bare name such as "isle" has an empty parent path, so the current folder is searched.
    folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const fs::path file = FindFileIgnoringCase(folder, base.filename().string() + kModuleExtension);
    if (file.empty()) {
        err << base.string() << kModuleExtension << ": no such module file\n";
        return false;
    }
    // Taken from the file that was found, so later paths and messages use its real spelling.
    name = file.stem().string();
    return true;
}

// How one kind of part is stored: its file extension and the reader that fills a world from it.
// The reader returns an empty string on success.
struct PartFile {
    const char* extension;
    std::string (*read)(const fs::path&, World&);
};

// A module yields a null reader, which callers must test before they call it.
PartFile PartOf(SectionKind kind) {
    switch (kind) {
    case SectionKind::Map: return {kMapExtension, ReadMapFileInto};
    case SectionKind::Monsters: return {kMonsterExtension, ReadMonsterFileInto};
    case SectionKind::Items: return {kItemExtension, ReadItemFileInto};
    case SectionKind::Module: break;
    }
    return {kModuleExtension, nullptr};
}

}  // namespace

// Compares every column including index 0, so a difference in any stored record counts, also one
// outside the playable fields.
bool MapRecords::operator==(const MapRecords& other) const {
    for (int x = 0; x < kFieldGrid; ++x)
        if (fieldColumns[static_cast<std::size_t>(x)].records !=
            other.fieldColumns[static_cast<std::size_t>(x)].records)
            return false;
    return sites.records == other.sites.records && lords.records == other.lords.records &&
           scenarioSettings == other.scenarioSettings && factionNames == other.factionNames;
}

MapRecords MapRecordsOf(const World& world) {
    MapRecords map;
    map.fieldColumns = world.fieldColumns;
    map.sites = world.sites;
    map.lords = world.lords;
    map.scenarioSettings = world.scenarioSettings;
    map.factionNames = world.factionNames;
    return map;
}

// Overwrites just the map's share of the world; its monsters and items stay as they are.
void PutMapRecords(const MapRecords& map, World& world) {
    world.fieldColumns = map.fieldColumns;
    world.sites = map.sites;
    world.lords = map.lords;
    world.scenarioSettings = map.scenarioSettings;
    world.factionNames = map.factionNames;
}

// Records and texts share the same numbering, so they have to be copied together.
void CopyMonsters(const World& from, World& to) {
    to.monsters = from.monsters;
    to.monsterTexts = from.monsterTexts;
}

void CopyItems(const World& from, World& to) {
    to.items = from.items;
    to.itemTexts = from.itemTexts;
}

// On errors `source` still receives what was parsed, so only the return value tells whether it may
// be used.
bool ReadSourceFile(const fs::path& file, ScenarioSource& source, std::ostream& err) {
    std::string text;
    if (!ReadText(file, text, err)) return false;
    std::vector<std::string> errors;
    source = ParseScenarioSource(text, errors);
    for (const std::string& e : errors)
        err << file.string() << ":" << e.substr(5) << "\n";  // "line N: ..." -> "N: ..."
    return errors.empty();
}

std::vector<ScenarioSource> NeighbourSources(const fs::path& target, std::ostream& err) {
    std::vector<ScenarioSource> found;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".scn" && !fs::equivalent(entry.path(), target, ec))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes FindSection choose the same neighbour on every
    // run when several have the section.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        ScenarioSource source;
        if (ReadSourceFile(file, source, err)) found.push_back(std::move(source));
    }
    return found;
}

// The result points into `source` or `neighbours` and is valid only while that list of sections
// stays unchanged.
const Section* FindSection(const ScenarioSource& source, const std::vector<ScenarioSource>& neighbours,
                           SectionKind kind, const std::string& name) {
    if (const Section* own = source.Find(kind, name)) return own;
    for (const ScenarioSource& other : neighbours)
        if (const Section* found = other.Find(kind, name)) return found;
    return nullptr;
}

std::string ReadCompiledPart(const fs::path& folder, SectionKind kind, const std::string& name, World& world) {
    const PartFile part = PartOf(kind);
    if (!part.read) return "a module is not a part";
    // Tested before the name is joined to the folder, since it can come straight from a module
    // file.
    if (!IsPlainName(name)) return "\"" + name + "\" is not a plain file name";
    const fs::path file = FindFileIgnoringCase(folder, name + part.extension);
    if (file.empty()) return (folder / (name + part.extension)).string() + ": no such file";
    return part.read(file, world);
}

// Stops at the first problem, and `scenario` may then be partly filled.
bool LoadCompiledScenario(fs::path base, CompiledScenario& scenario, std::ostream& err) {
    fs::path folder;
    if (!FindModule(base, folder, scenario.name, err)) return false;
    if (std::string e = ReadModuleFileInto(folder / (scenario.name + kModuleExtension), scenario.module); !e.empty()) {
        err << e << "\n";
        return false;
    }
    for (auto [text, kind] :
         {std::pair{kModuleMapName, SectionKind::Map}, std::pair{kModuleMonsterName, SectionKind::Monsters},
          std::pair{kModuleItemName, SectionKind::Items}}) {
        // The module's text is the base name of the part's file; the extension comes from the
        // kind.
        const std::string& named = scenario.module.texts[static_cast<std::size_t>(text)];
        if (!IsPlainName(named)) {
            err << scenario.name << kModuleExtension << ": text " << text << " \"" << named
                << "\" is not a plain file name\n";
            return false;
        }
        if (std::string e = ReadCompiledPart(folder, kind, named, *scenario.world); !e.empty()) {
            err << e << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace varnholt::scenario
