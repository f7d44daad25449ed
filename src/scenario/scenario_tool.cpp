#include "scenario/scenario_tool.h"

#include <memory>
#include <tuple>

#include "files/atomic_file.h"
#include "files/folders.h"
#include "files/scenario_files.h"
#include "files/version.h"
#include "scenario/new_scenario.h"
#include "scenario/scenario_assembly.h"
#include "scenario/scenario_check.h"
#include "scenario/scenario_source.h"
#include "scenario/source_tokens.h"
#include "scenario/source_writer.h"

namespace varnholt::scenario {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUsage =
    "Usage: varnholt-scenario COMMAND ...\n"
    "\n"
    "  compile SOURCE OUTDIR        compile a scenario source (*.scn) into the binary scenario files\n"
    "                               (NAME.mod, .map, .mon, .itm for each section) in OUTDIR\n"
    "  decompile BASE OUTDIR        turn BASE.mod and the files it names back into OUTDIR/BASE.scn\n"
    "  check [--data DIR] SOURCE|BASE\n"
    "                               lint a scenario: castles and sites on enterable fields, every\n"
    "                               enterable field reachable from every castle, theme sites, monsters\n"
    "                               and items for levels 1..10; with --data, every picture they name,\n"
    "                               and parts the sources lack are taken from DIR's compiled files\n"
    "  new NAME [OUTDIR]            write OUTDIR/NAME.scn (OUTDIR: the current folder), a small\n"
    "                               scenario that passes the check, to start from\n"
    "  --help                       show this text\n"
    "  --version                    show the version\n"
    "\n"
    "The source format is described in docs/scenario-format.md.\n";

// The module's world put together from the sections of its source and of the sources beside it, or
// else from the compiled files in `dataFolder` (when given).
bool Assemble(const ScenarioSource& source, const std::vector<ScenarioSource>& neighbours, const Section& module,
              const fs::path& dataFolder, World& world, std::ostream& err) {
    bool ok = true;
    // Each row pairs the index of the module text holding a name with the section kind to look for
    // and the word for the message. A missing part does not end the loop, so one run names every
    // missing part.
    for (auto [text, kind, word] : {std::tuple{kModuleMapName, SectionKind::Map, "map"},
                                    std::tuple{kModuleMonsterName, SectionKind::Monsters, "monsters"},
                                    std::tuple{kModuleItemName, SectionKind::Items, "items"}}) {
        const std::string& name = module.module.texts[static_cast<std::size_t>(text)];
        if (const Section* section = FindSection(source, neighbours, kind, name)) {
            // Only the matching part is copied, since the other parts of a section's world were
            // never filled and would overwrite what earlier rounds put into `world`.
            if (kind == SectionKind::Map) PutMapRecords(MapRecordsOf(*section->world), world);
            else if (kind == SectionKind::Monsters) CopyMonsters(*section->world, world);
            else CopyItems(*section->world, world);
            continue;
        }
        std::string compiled;
        if (!dataFolder.empty()) {
            // An empty result means the part is now in `world`; otherwise the text is the reason,
            // which the message below adds in parentheses.
            compiled = ReadCompiledPart(dataFolder, kind, name, world);
            if (compiled.empty()) continue;
        }
        err << "module " << module.name << ": [" << word << " " << name
            << "] is neither in this source nor in another source beside it"
            << (compiled.empty() ? "" : " (" + compiled + ")") << "\n";
        ok = false;
    }
    return ok;
}

// A warning is printed but leaves the result true, while one error makes it false for good. With a
// warning, an error and a warning, three lines come out and the result is false.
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
    if (!ReadSourceFile(source, parsed, err)) return false;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    for (const Section& section : parsed.sections) {
        const fs::path file = outDir / (section.name + Extension(section.kind));
        // The first failed write ends the run, and files already written by earlier rounds stay in
        // place.
        if (std::string e = WriteScenarioFile(file, EncodeSection(section)); !e.empty()) {
            err << file.string() << ": " << e << "\n";
            return false;
        }
    }
    return true;
}

bool DecompileModule(const fs::path& base, const fs::path& outDir, std::ostream& err) {
    CompiledScenario scenario;
    if (!LoadCompiledScenario(base, scenario, err)) return false;
    // The name is written into the section header as a bare word, so one with a blank or '#' could
    // not be read back.
    if (!IsPlainName(scenario.name)) {
        err << scenario.name << ": the name cannot head a source section\n";
        return false;
    }
    const auto& texts = scenario.module.texts;
    std::string text = "# Decompiled by varnholt-scenario from " + scenario.name + kModuleExtension + "\n\n";
    text += FormatModule(scenario.name, scenario.module) + "\n";
    // The parts take the names held in the module's texts, so the module's references resolve
    // inside the one source.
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
        if (!ReadSourceFile(target, source, err)) return false;
        bool ok = true;
        int modules = 0;
        std::vector<ScenarioSource> neighbours;
        bool neighboursRead = false;
        for (const Section& section : source.sections) {
            if (section.kind != SectionKind::Module) continue;
            ++modules;
            // Neighbours are read at the first module and kept for later ones, so a source without
            // modules never reads them.
            if (!neighboursRead) neighbours = NeighbourSources(target, err);
            neighboursRead = true;
            // A fresh world for each module keeps parts of one from standing in for parts another
            // lacks.
            auto world = std::make_unique<World>();
            // `ok` stands last so that an earlier failure does not skip this module's check; a
            // first module that fails and a second that passes still give false. When Assemble
            // fails, CheckScenario is not run on the incomplete world.
            ok = Assemble(source, neighbours, section, dataFolder, *world, err) &&
                 Report(section.name, CheckScenario(section.module, *world, dataFolder), out) && ok;
        }
        if (modules == 0) out << target.string() << ": no [module] section to check\n";
        return ok;
    }
    CompiledScenario scenario;
    if (!LoadCompiledScenario(target, scenario, err)) return false;
    return Report(scenario.name, CheckScenario(scenario.module, *scenario.world, dataFolder), out);
}

bool WriteNewSource(const std::string& name, const fs::path& outDir, std::ostream& out, std::ostream& err) {
    if (!IsPlainName(name)) {
        err << "\"" << name
            << "\" cannot be a scenario name: a plain file name without blanks, quotes, '#' or brackets\n";
        return false;
    }
    const fs::path file = outDir / (name + ".scn");
    std::error_code ec;
    if (fs::exists(file, ec)) {
        err << file.string() << ": already exists; nothing written\n";
        return false;
    }
    fs::create_directories(outDir, ec);
    if (std::string e = WriteFileAtomically(file, NewScenarioSource(name)); !e.empty()) {
        err << file.string() << ": " << e << "\n";
        return false;
    }
    out << "wrote " << file.string() << "\n";
    return true;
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
    if (command == "--version") {
        out << "varnholt-scenario " << ProgramVersion() << "\n";
        return 0;
    }
    // The count includes the command word, so 3 means two operands. A wrong count matches no
    // branch and ends at the usage text with status 2.
    if (command == "compile" && args.size() == 3) return CompileSource(args[1], args[2], err) ? 0 : 1;
    if (command == "new" && (args.size() == 2 || args.size() == 3))
        return WriteNewSource(args[1], args.size() == 3 ? fs::path(args[2]) : fs::path("."), out, err) ? 0 : 1;
    if (command == "decompile" && args.size() == 3) return DecompileModule(args[1], args[2], err) ? 0 : 1;
    if (command == "check") {
        fs::path data;
        std::vector<std::string> rest;
        // `--data` may stand before or after the target, and the last one wins. As the final word
        // it has no value and counts as an operand, so `check a.scn --data` has two operands and
        // gets the usage text.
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
