#pragma once
// The scenario the editor works on: its module and map (what the edits change), the monster and item
// files the module names, and where it is saved. Opening and saving go through the scenario tool's
// library, so a saved scenario is exactly what `varnholt-scenario compile` makes of its source.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/folders.h"
#include "files/scenario_files.h"
#include "scenario/scenario_assembly.h"
#include "scenario/scenario_check.h"
#include "world/world.h"

namespace varnholt::editor {

// What one edit changes and one undo step brings back.
struct ScenarioState {
    ScenarioModule module;  // texts 6, 8 and 9 name the map, monster and item files
    scenario::MapRecords map;

    bool operator==(const ScenarioState&) const = default;
};

// The first line of every source the editor writes: a source without it was written by hand.
inline constexpr const char* kEditorSourceMark = "# Written by the Varnholt scenario editor.";

enum class SetKind { Monsters, Items };

// A source that exists and was not written by the editor: saving over it would lose its comments.
bool IsHandWrittenSource(const std::filesystem::path& file);

class ScenarioDocument {
public:
    explicit ScenarioDocument(Folders folders);

    const Folders& folders() const { return folders_; }
    // The scenario's name: its module file, its map file and its source in the user folder.
    // Empty for a new scenario that was never saved.
    const std::string& name() const { return name_; }

    ScenarioState state;

    // A blank 10 x 10 map of meadow without lords or sites, with the game's default monsters and items.
    void NewBlank();
    // The module sections of a source, in order (empty when it cannot be read; `error` says why).
    static std::vector<std::string> ModulesIn(const std::filesystem::path& source, std::string& error);
    // Opens module `module` of a source (empty: its first module). The map, monster and item
    // sections come from the source itself, else the compiled files of the game's folders, else the
    // sources beside it. On failure the document is unchanged and `error` says why.
    bool OpenSource(const std::filesystem::path& source, const std::string& module, std::string& error);
    // Opens a compiled module (NAME.mod) with the files it names, from the module's folder.
    bool OpenCompiled(const std::filesystem::path& moduleFile, std::string& error);

    // The source the editor writes: the module, its map, and those monster and item sections that
    // are the scenario's own (the game's shared files are only named).
    std::string SourceText() const;
    std::filesystem::path SourceFile() const;  // <user>/<name>.scn
    // Saves under `name`: writes the source to the user folder and compiles it there. On failure
    // `error` says what went wrong and which file.
    bool SaveAs(const std::string& name, std::string& error);

    // The findings of the scenario check on the current state, pictures included; a monster or item
    // file that cannot be found is a finding too.
    std::vector<scenario::Finding> Check() const;
    // The module, map, monsters and items in one world, as the game would read them.
    std::unique_ptr<World> AssembledWorld() const;

    // The monster (or item) files the module can name: those of the game's folders and its own.
    std::vector<std::string> AvailableSets(SetKind kind) const;
    // The content of the set the module names, or nullptr when it cannot be found.
    const World* NamedSet(SetKind kind) const;
    // Whether the set the module names is the scenario's own (written into its source).
    bool IsOwnSet(SetKind kind) const;

private:
    struct OwnSet {
        std::string name;
        std::shared_ptr<World> content;
    };
    const OwnSet* Own(SetKind kind) const;
    const World* LoadSet(SetKind kind, const std::string& name) const;
    // Takes the monster or item set a module names: from `source`, else compiled in the game's
    // folders, else from `neighbours` (then it becomes the scenario's own).
    void TakeSet(SetKind kind, const std::string& name, const scenario::ScenarioSource* source,
                 const std::vector<scenario::ScenarioSource>& neighbours);

    Folders folders_;
    std::string name_;
    OwnSet ownMonsters_;
    OwnSet ownItems_;
    mutable std::map<std::string, std::shared_ptr<World>> loadedSets_;   // ".mon:beasts" -> content
    mutable std::map<SetKind, std::vector<std::string>> availableSets_;  // read once until the next open or save
};

}  // namespace varnholt::editor
