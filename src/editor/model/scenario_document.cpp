/*
 * Holds one scenario in memory and converts it between source text, compiled files and an
 * assembled world. Opening fills `state` and name_, then settles for the monster and the item set
 * whether the scenario carries its own copy or shares a file from the folders. Later reads resolve
 * a set through Own, NamedSet and LoadSet by the name in the module texts, so editing that text
 * alone switches the set. Two mutable caches serve the const readers: saving clears both, opening
 * clears only the list of names.
 */
#include "editor/model/scenario_document.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "files/atomic_file.h"
#include "scenario/new_scenario.h"
#include "scenario/scenario_tool.h"
#include "scenario/source_tokens.h"
#include "scenario/source_writer.h"

namespace varnholt::editor {
namespace fs = std::filesystem;
using scenario::ScenarioSource;
using scenario::Section;
using scenario::SectionKind;

namespace {

// The name a scenario has before it is first saved; it never reaches a file.
constexpr const char* kUnsavedName = "untitled";

// These four hold what differs between the two kinds, so the code below can loop over SetKind.
// ModuleTextOf gives the index of the module text that names the set.
SectionKind SectionOf(SetKind kind) { return kind == SetKind::Monsters ? SectionKind::Monsters : SectionKind::Items; }
int ModuleTextOf(SetKind kind) { return kind == SetKind::Monsters ? kModuleMonsterName : kModuleItemName; }
const char* ExtensionOf(SetKind kind) { return kind == SetKind::Monsters ? kMonsterExtension : kItemExtension; }
const char* WordOf(SetKind kind) { return kind == SetKind::Monsters ? "monster" : "item"; }

// Takes one kind out of a world that may hold more, such as the whole world of a compiled
// scenario. The result has its own World, so it outlives the parsed source it was copied from.
std::shared_ptr<World> CopySet(SetKind kind, const World& from) {
    auto content = std::make_shared<World>();
    if (kind == SetKind::Monsters) scenario::CopyMonsters(from, *content);
    else scenario::CopyItems(from, *content);
    return content;
}

}  // namespace

// Compares the whole first line with the mark, so a marked file whose first line was altered
// counts as hand-written. A file that is missing, unreadable or empty gives false, because there
// is no first line to compare.
bool IsHandWrittenSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string first;
    if (!in || !std::getline(in, first)) return false;
    return first != kEditorSourceMark;
}

ScenarioDocument::ScenarioDocument(Folders folders) : folders_(std::move(folders)) { NewBlank(); }

// Builds the blank scenario by parsing generated source text, so it takes the same form as an
// opened one. loadedSets_ stays: it caches files of the folders, not parts of the previous
// scenario.
void ScenarioDocument::NewBlank() {
    std::vector<std::string> errors;
    ScenarioSource source = scenario::ParseScenarioSource(
        scenario::BlankScenarioSource(kUnsavedName, scenario::kDefaultMonsters, scenario::kDefaultItems), errors);
    name_.clear();
    availableSets_.clear();
    // Relies on the blank source listing its module section first and its map section second.
    state.module = source.sections[0].module;
    state.map = scenario::MapRecordsOf(*source.sections[1].world);
    ownMonsters_ = {};
    ownItems_ = {};
}

// A source that can be read but holds only maps or sets also gives an empty list, with its own
// message in `error`.
std::vector<std::string> ScenarioDocument::ModulesIn(const fs::path& file, std::string& error) {
    std::ostringstream err;
    ScenarioSource source;
    std::vector<std::string> modules;
    if (!scenario::ReadSourceFile(file, source, err)) {
        error = err.str();
        return modules;
    }
    for (const Section& s : source.sections)
        if (s.kind == SectionKind::Module) modules.push_back(s.name);
    if (modules.empty()) error = file.string() + " holds no [module] section: it is not a scenario of its own";
    return modules;
}

// Works in two stages: module and map are looked up in local variables first, and members are
// assigned only once both are found. Keep each failing return above the assignment of name_, or a
// failed open would leave a half-replaced document.
bool ScenarioDocument::OpenSource(const fs::path& file, const std::string& moduleName, std::string& error) {
    std::ostringstream err;
    ScenarioSource source;
    if (!scenario::ReadSourceFile(file, source, err)) {
        error = err.str();
        return false;
    }
    const Section* module = nullptr;
    for (const Section& s : source.sections)
        if (s.kind == SectionKind::Module && (moduleName.empty() || s.name == moduleName)) {
            module = &s;
            break;
        }
    if (!module) {
        error = file.string() + (moduleName.empty() ? " holds no [module] section: it is not a scenario of its own"
                                                    : " has no [module " + moduleName + "]");
        return false;
    }
    // The sources beside it are read only when the source itself lacks a part.
    std::optional<std::vector<ScenarioSource>> neighbours;
    // Reads the neighbouring sources on the first call and returns the same vector afterwards. It
    // lives until the function ends, which keeps the section pointers taken from it valid.
    auto beside = [&]() -> const std::vector<ScenarioSource>& {
        if (!neighbours) neighbours = scenario::NeighbourSources(file, err);
        return *neighbours;
    };

    const std::string& mapName = module->module.texts[kModuleMapName];
    std::unique_ptr<World> compiledMap;
    const World* map = nullptr;
    if (const Section* own = source.Find(SectionKind::Map, mapName)) {
        map = own->world.get();
    } else if (const fs::path compiled =
                   scenario::IsPlainName(mapName) ? folders_.ScenarioFile(mapName + kMapExtension) : fs::path();
               !compiled.empty()) {
        compiledMap = std::make_unique<World>();
        // A compiled map that exists but cannot be read ends the open with its error; the sources
        // beside the file are not tried instead.
        if (std::string problem = ReadMapFileInto(compiled, *compiledMap); !problem.empty()) {
            error = problem;
            return false;
        }
        // The source itself was already searched above, so an empty one stands in its place and
        // only the neighbours can match.
        map = compiledMap.get();
    } else if (const Section* near = scenario::FindSection(ScenarioSource{}, beside(), SectionKind::Map, mapName)) {
        map = near->world.get();
    }
    if (!map) {
        error = "The map \"" + mapName + "\" of module " + module->name +
                " is neither in the source, nor in a source beside it, nor in the game's folders.";
        return false;
    }

    name_ = module->name;
    availableSets_.clear();
    state.module = module->module;
    // The map takes the scenario's name at once. A module "isle" that names the map "coast" is
    // held from here on with a map called "isle", while mapName still refers to the text in the
    // parsed source.
    state.module.texts[kModuleMapName] = name_;
    state.map = scenario::MapRecordsOf(*map);
    for (SetKind kind : {SetKind::Monsters, SetKind::Items}) {
        const std::string& setName = state.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))];
        OwnSet& own = kind == SetKind::Monsters ? ownMonsters_ : ownItems_;
        own = {};
        // A section in the source wins over a compiled file of the same name. If LoadSet finds the
        // file, `own` stays empty and the set is shared; if nothing is found anywhere, `own` stays
        // empty too and Check reports the missing file.
        if (const Section* section = source.Find(SectionOf(kind), setName)) {
            own = {setName, CopySet(kind, *section->world)};
        } else if (!LoadSet(kind, setName)) {
            if (const Section* near = scenario::FindSection(ScenarioSource{}, beside(), SectionOf(kind), setName))
                own = {setName, CopySet(kind, *near->world)};
        }
    }
    return true;
}

// Loads into a local first, so a module that cannot be read leaves the document as it was.
bool ScenarioDocument::OpenCompiled(const fs::path& moduleFile, std::string& error) {
    scenario::CompiledScenario compiled;
    std::ostringstream err;
    if (!scenario::LoadCompiledScenario(moduleFile, compiled, err)) {
        error = err.str();
        return false;
    }
    name_ = compiled.name;
    availableSets_.clear();
    state.module = compiled.module;
    state.module.texts[kModuleMapName] = name_;
    state.map = scenario::MapRecordsOf(*compiled.world);
    // A set the game finds by itself stays shared; one only beside this module becomes its own.
    for (SetKind kind : {SetKind::Monsters, SetKind::Items}) {
        const std::string& setName = state.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))];
        OwnSet& own = kind == SetKind::Monsters ? ownMonsters_ : ownItems_;
        own = {};
        if (!LoadSet(kind, setName)) own = {setName, CopySet(kind, *compiled.world)};
    }
    return true;
}

// An own set counts only while the module still names it. With an own set "beasts" and the module
// text changed to "wolves" this returns nullptr, but the content is kept, so changing or undoing
// the text back to "beasts" brings it into use again.
const ScenarioDocument::OwnSet* ScenarioDocument::Own(SetKind kind) const {
    const OwnSet& own = kind == SetKind::Monsters ? ownMonsters_ : ownItems_;
    const std::string& named = state.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))];
    return own.content && own.name == named ? &own : nullptr;
}

bool ScenarioDocument::IsOwnSet(SetKind kind) const { return Own(kind) != nullptr; }

// Returns a pointer owned by loadedSets_, so callers must not keep it past the next save, which
// clears the cache. The name comes from an editable text and becomes part of a path, hence the
// check for a plain name first.
const World* ScenarioDocument::LoadSet(SetKind kind, const std::string& name) const {
    if (!scenario::IsPlainName(name)) return nullptr;
    // The extension is part of the key because a monster set and an item set may share a name.
    const std::string key = std::string(ExtensionOf(kind)) + ":" + name;
    if (auto found = loadedSets_.find(key); found != loadedSets_.end()) return found->second.get();
    const fs::path file = folders_.ScenarioFile(name + ExtensionOf(kind));
    if (file.empty()) return nullptr;  // not remembered: a later save may make it
    auto content = std::make_shared<World>();
    const std::string problem =
        kind == SetKind::Monsters ? ReadMonsterFileInto(file, *content) : ReadItemFileInto(file, *content);
    // A file that exists but cannot be read is remembered as null, so it is not read again until a
    // save clears the cache.
    if (!problem.empty()) content.reset();
    loadedSets_[key] = content;
    return content.get();
}

// The own set comes first, so it hides a file of the same name in the folders.
const World* ScenarioDocument::NamedSet(SetKind kind) const {
    if (const OwnSet* own = Own(kind)) return own->content.get();
    return LoadSet(kind, state.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))]);
}

// The result is cached per kind, so a set file added to a folder by other means appears only after
// the next open or save.
std::vector<std::string> ScenarioDocument::AvailableSets(SetKind kind) const {
    if (auto known = availableSets_.find(kind); known != availableSets_.end()) return known->second;
    std::vector<std::string> names;
    for (const fs::path& folder : {folders_.user, folders_.data}) {
        std::error_code ec;
        // A folder that is missing or cannot be listed sets `ec`, which ends the loop without an
        // exception and adds no more names from it.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& file = it->path();
            if (file.extension() == ExtensionOf(kind) && scenario::IsPlainName(file.stem().string()))
                names.push_back(file.stem().string());
        }
    }
    // The own set is offered even while the module names another one, so the author can choose it
    // again; it may have no file in either folder.
    for (const OwnSet* own : {kind == SetKind::Monsters ? &ownMonsters_ : &ownItems_})
        if (own->content) names.push_back(own->name);
    // std::unique drops only equal neighbours, so the sort must come first. A set "beasts" in both
    // folders is then listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    availableSets_[kind] = names;
    return names;
}

// Builds a new world on each call, so changing the result does not touch `state`. A set that
// cannot be found is left out, and the world keeps what a new World holds there.
std::unique_ptr<World> ScenarioDocument::AssembledWorld() const {
    auto world = std::make_unique<World>();
    scenario::PutMapRecords(state.map, *world);
    if (const World* monsters = NamedSet(SetKind::Monsters)) scenario::CopyMonsters(*monsters, *world);
    if (const World* items = NamedSet(SetKind::Items)) scenario::CopyItems(*items, *world);
    world->moduleValues = state.module.values;
    world->moduleTexts = state.module.texts;
    return world;
}

// Missing sets are reported before the general check, which runs all the same on a world without
// them.
std::vector<scenario::Finding> ScenarioDocument::Check() const {
    std::vector<scenario::Finding> findings;
    for (SetKind kind : {SetKind::Monsters, SetKind::Items})
        if (!NamedSet(kind)) {
            const std::string& named = state.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))];
            findings.push_back({true,
                                std::string("the ") + WordOf(kind) + " file \"" + named + ExtensionOf(kind) +
                                    "\" is in neither the user folder nor the game's data folder",
                                kind == SetKind::Monsters ? scenario::Subject::Monsters : scenario::Subject::Items});
        }
    const auto world = AssembledWorld();
    for (scenario::Finding& f : scenario::CheckScenario(state.module, *world, folders_.data))
        findings.push_back(std::move(f));
    return findings;
}

fs::path ScenarioDocument::SourceFile() const { return folders_.user / (name_ + ".scn"); }

// The mark must stay the very first line, because IsHandWrittenSource looks at nothing else. Own
// sets are written out in full; for a shared set only its name appears, through the module texts.
std::string ScenarioDocument::SourceText() const {
    const std::string name = name_.empty() ? kUnsavedName : name_;
    std::string text = std::string(kEditorSourceMark) +
                       "\n# Opening it in the editor again and saving it rewrites it: comments are not kept.\n\n";
    text += scenario::FormatModule(name, state.module) + "\n";
    const auto world = AssembledWorld();
    text += scenario::FormatMap(state.module.texts[kModuleMapName], *world);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\n" + string in release builds.
    if (const OwnSet* own = Own(SetKind::Monsters))
        (text += '\n') += scenario::FormatMonsters(own->name, *own->content);
    if (const OwnSet* own = Own(SetKind::Items)) (text += '\n') += scenario::FormatItems(own->name, *own->content);
    return text;
}

// Sets the new name before writing, because SourceFile and SourceText both build on it, and puts
// the old one back if a later step fails. Undo restores only the document: after a failed compile
// the new source stays on disk, as the message says.
bool ScenarioDocument::SaveAs(const std::string& name, std::string& error) {
    if (!scenario::IsPlainName(name)) {
        error = "\"" + name +
                "\" cannot be a scenario name: use a plain file name without blanks, quotes, '#', "
                "brackets or slashes.";
        return false;
    }
    const std::string previousName = name_;
    const std::string previousMap = state.module.texts[kModuleMapName];
    // The map always takes the scenario's name, so saving never writes over another scenario's map.
    name_ = name;
    state.module.texts[kModuleMapName] = name;
    auto undo = [&] {
        name_ = previousName;
        state.module.texts[kModuleMapName] = previousMap;
    };
    std::error_code ec;
    // The result is not checked here: if the folder could not be made, the write below fails and
    // reports it.
    fs::create_directories(folders_.user, ec);
    const fs::path file = SourceFile();
    if (std::string problem = WriteFileAtomically(file, SourceText()); !problem.empty()) {
        error = "The source \"" + file.string() + "\" could not be written: " + problem + ".";
        undo();
        return false;
    }
    std::ostringstream err;
    if (!scenario::CompileSource(file, folders_.user, err)) {
        error = "The source \"" + file.string() + "\" was written, but compiling it failed:\n" + err.str();
        undo();
        return false;
    }
    availableSets_.clear();
    loadedSets_.clear();  // the user folder may hold new versions now
    return true;
}

}  // namespace varnholt::editor
