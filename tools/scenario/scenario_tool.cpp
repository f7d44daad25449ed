#include "scenario/scenario_tool.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "frame/folders.h"
#include "frame/scenario_files.h"
#include "persist/atomic_file.h"
#include "scenario/scenario_check.h"
#include "scenario/scenario_source.h"
#include "scenario/source_tokens.h"
#include "scenario/source_writer.h"

namespace varnholt::scenario {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kMaxSourceBytes = 64u << 20;

constexpr const char* kUsage =
    "Usage: varnholt-scenario COMMAND ...\n"
    "\n"
    "  compile SOURCE OUTDIR        compile a scenario source (*.scn) into the binary scenario files\n"
    "                               (NAME.mod, .map, .mon, .itm for each section) in OUTDIR\n"
    "  decompile BASE OUTDIR        turn BASE.mod and the files it names back into OUTDIR/BASE.scn\n"
    "  check [--data DIR] SOURCE|BASE\n"
    "                               lint a scenario: castles and sites on enterable fields, every\n"
    "                               enterable field reachable from every castle, theme sites, monsters\n"
    "                               and items for levels 1..10; with --data, every picture they name\n"
    "  --help                       show this text\n"
    "\n"
    "The source format is described in docs/scenario-format.md.\n";

bool ReadSource(const fs::path& file, std::string& text, std::ostream& err) {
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
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) {
        err << file.string() << ": cannot be read\n";
        return false;
    }
    return true;
}

bool Parse(const fs::path& file, ScenarioSource& source, std::ostream& err) {
    std::string text;
    if (!ReadSource(file, text, err)) return false;
    std::vector<std::string> errors;
    source = ParseScenarioSource(text, errors);
    for (const std::string& e : errors) err << file.string() << ":" << e.substr(5) << "\n";  // "line N: ..." -> "N: ..."
    return errors.empty();
}

// A module's path without ".mod": its folder and the name of the existing file.
bool FindModule(fs::path base, fs::path& folder, std::string& name, std::ostream& err) {
    if (base.extension() == kModuleExtension) base.replace_extension();
    folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const fs::path file = FindFileIgnoringCase(folder, base.filename().string() + kModuleExtension);
    if (file.empty()) {
        err << base.string() << kModuleExtension << ": no such module file\n";
        return false;
    }
    name = file.stem().string();
    return true;
}

struct BinaryScenario {
    std::string name;
    ScenarioModule module;
    std::unique_ptr<World> world = std::make_unique<World>();
};

bool LoadBinary(const fs::path& base, BinaryScenario& scenario, std::ostream& err) {
    fs::path folder;
    if (!FindModule(base, folder, scenario.name, err)) return false;
    if (std::string e = ReadModuleFileInto(folder / (scenario.name + kModuleExtension), scenario.module); !e.empty()) {
        err << e << "\n";
        return false;
    }
    struct Part {
        int text;
        const char* extension;
        std::string (*read)(const fs::path&, World&);
    };
    for (const Part& part : {Part{kModuleMapName, kMapExtension, ReadMapFileInto},
                             Part{kModuleMonsterName, kMonsterExtension, ReadMonsterFileInto},
                             Part{kModuleItemName, kItemExtension, ReadItemFileInto}}) {
        const std::string& named = scenario.module.texts[static_cast<std::size_t>(part.text)];
        if (!IsPlainName(named)) {
            err << scenario.name << kModuleExtension << ": text " << part.text << " \"" << named
                << "\" is not a plain file name\n";
            return false;
        }
        const fs::path file = FindFileIgnoringCase(folder, named + part.extension);
        if (file.empty()) {
            err << (folder / (named + part.extension)).string() << ": no such file\n";
            return false;
        }
        if (std::string e = part.read(file, *scenario.world); !e.empty()) {
            err << e << "\n";
            return false;
        }
    }
    return true;
}

// The other sources in the folder of `target`, parsed: a module may use the monster and item files
// of another source (the shipped scenarios share theirs), and the check needs them to see the whole
// scenario. A neighbour that does not parse is reported and left out.
std::vector<ScenarioSource> NeighbourSources(const fs::path& target, std::ostream& err) {
    std::vector<ScenarioSource> found;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".scn" && !fs::equivalent(entry.path(), target, ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        ScenarioSource source;
        if (Parse(file, source, err)) found.push_back(std::move(source));
    }
    return found;
}

// A section of the module's own source, else of the first neighbour that has it.
const Section* FindSection(const ScenarioSource& source, const std::vector<ScenarioSource>& neighbours,
                           SectionKind kind, const std::string& name) {
    if (const Section* own = source.Find(kind, name)) return own;
    for (const ScenarioSource& other : neighbours)
        if (const Section* found = other.Find(kind, name)) return found;
    return nullptr;
}

// The module's world put together from the sections of its source and of the sources beside it.
bool Assemble(const ScenarioSource& source, const std::vector<ScenarioSource>& neighbours, const Section& module,
              World& world, std::ostream& err) {
    const std::string& map = module.module.texts[kModuleMapName];
    const std::string& monsters = module.module.texts[kModuleMonsterName];
    const std::string& items = module.module.texts[kModuleItemName];
    const Section* m = FindSection(source, neighbours, SectionKind::Map, map);
    const Section* mon = FindSection(source, neighbours, SectionKind::Monsters, monsters);
    const Section* itm = FindSection(source, neighbours, SectionKind::Items, items);
    bool ok = true;
    for (auto [section, name, kind] : {std::tuple{m, map, "map"}, std::tuple{mon, monsters, "monsters"},
                                       std::tuple{itm, items, "items"}})
        if (!section) {
            err << "module " << module.name << ": [" << kind << " " << name
                << "] is neither in this source nor in another source beside it\n";
            ok = false;
        }
    if (!ok) return false;
    world.fieldColumns = m->world->fieldColumns;
    world.sites = m->world->sites;
    world.lords = m->world->lords;
    world.scenarioSettings = m->world->scenarioSettings;
    world.factionNames = m->world->factionNames;
    world.monsters = mon->world->monsters;
    world.monsterTexts = mon->world->monsterTexts;
    world.items = itm->world->items;
    world.itemTexts = itm->world->itemTexts;
    return true;
}

bool Report(const std::string& name, const std::vector<Finding>& findings, std::ostream& out) {
    bool ok = true;
    for (const Finding& f : findings) {
        out << name << ": " << (f.error ? "error: " : "warning: ") << f.message << "\n";
        ok = ok && !f.error;
    }
    return ok;
}

}  // namespace

bool CompileSource(const fs::path& source, const fs::path& outDir, std::ostream& err) {
    ScenarioSource parsed;
    if (!Parse(source, parsed, err)) return false;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    for (const Section& section : parsed.sections) {
        const fs::path file = outDir / (section.name + Extension(section.kind));
        if (std::string e = WriteScenarioFile(file, EncodeSection(section)); !e.empty()) {
            err << file.string() << ": " << e << "\n";
            return false;
        }
    }
    return true;
}

bool DecompileModule(const fs::path& base, const fs::path& outDir, std::ostream& err) {
    BinaryScenario scenario;
    if (!LoadBinary(base, scenario, err)) return false;
    if (!IsPlainName(scenario.name)) {
        err << scenario.name << ": the name cannot head a source section\n";
        return false;
    }
    const auto& texts = scenario.module.texts;
    std::string text = "# Decompiled by varnholt-scenario from " + scenario.name + kModuleExtension + "\n\n";
    text += FormatModule(scenario.name, scenario.module) + "\n";
    text += FormatMap(texts[kModuleMapName], *scenario.world) + "\n";
    text += FormatMonsters(texts[kModuleMonsterName], *scenario.world) + "\n";
    text += FormatItems(texts[kModuleItemName], *scenario.world);
    std::error_code ec;
    fs::create_directories(outDir, ec);
    const fs::path file = outDir / (scenario.name + ".scn");
    if (std::string e = WriteFileAtomically(file, text); !e.empty()) {
        err << file.string() << ": " << e << "\n";
        return false;
    }
    return true;
}

bool CheckTarget(const fs::path& target, const fs::path& dataFolder, std::ostream& out, std::ostream& err) {
    if (target.extension() == ".scn") {
        ScenarioSource source;
        if (!Parse(target, source, err)) return false;
        bool ok = true;
        int modules = 0;
        std::vector<ScenarioSource> neighbours;
        bool neighboursRead = false;
        for (const Section& section : source.sections) {
            if (section.kind != SectionKind::Module) continue;
            ++modules;
            if (!neighboursRead) neighbours = NeighbourSources(target, err);
            neighboursRead = true;
            auto world = std::make_unique<World>();
            ok = Assemble(source, neighbours, section, *world, err) &&
                 Report(section.name, CheckScenario(section.module, *world, dataFolder), out) && ok;
        }
        if (modules == 0) out << target.string() << ": no [module] section to check\n";
        return ok;
    }
    BinaryScenario scenario;
    if (!LoadBinary(target, scenario, err)) return false;
    return Report(scenario.name, CheckScenario(scenario.module, *scenario.world, dataFolder), out);
}

int RunScenarioTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return 0;
    }
    if (command == "compile" && args.size() == 3) return CompileSource(args[1], args[2], err) ? 0 : 1;
    if (command == "decompile" && args.size() == 3) return DecompileModule(args[1], args[2], err) ? 0 : 1;
    if (command == "check") {
        fs::path data;
        std::vector<std::string> rest;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--data" && i + 1 < args.size()) data = args[++i];
            else rest.push_back(args[i]);
        }
        if (rest.size() == 1) return CheckTarget(rest[0], data, out, err) ? 0 : 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace varnholt::scenario
