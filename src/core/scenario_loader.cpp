#include "core/scenario_loader.h"

#include <memory>

#include "core/dialogs.h"
#include "core/scenario_files.h"

namespace varnholt {
namespace {

// The three data files a module names, in reading order.
struct DataFile {
    int moduleText;
    const char* extension;
    const char* what;
    std::string (*read)(const std::filesystem::path&, World&);
};
constexpr DataFile kDataFiles[] = {
    {kModuleMapName, kMapExtension, "map", ReadMapFileInto},
    {kModuleMonsterName, kMonsterExtension, "monster", ReadMonsterFileInto},
    {kModuleItemName, kItemExtension, "item", ReadItemFileInto},
};

}  // namespace

bool IsSafeScenarioName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool ReadModuleFile(Game& game, const std::string& baseName) {
    std::filesystem::path file;
    if (IsSafeScenarioName(baseName)) file = game.folders.ScenarioFile(baseName + kModuleExtension);
    ScenarioModule module;
    bool ok = !file.empty() && ReadModuleFileInto(file, module).empty();
    // A module whose file names are not plain names could reach outside the scenario folders.
    for (const DataFile& data : kDataFiles)
        ok = ok && IsSafeScenarioName(module.texts[static_cast<std::size_t>(data.moduleText)]);
    if (!ok) {
        ShowNotice(game, kScenarioNotFound);
        return false;
    }
    game.world.moduleValues = module.values;
    game.world.moduleTexts = module.texts;
    // Whatever the file holds in its first value, a complete read marks the module as loaded.
    game.world.setModuleLoaded(true);
    return true;
}

bool ReadScenarioData(Game& game) {
    game.world.setModuleLoaded(false);
    // The world is about 1 MB: the copy lives on the heap.
    auto fresh = std::make_unique<World>(game.world);
    for (const DataFile& data : kDataFiles) {
        const std::string& base = game.world.moduleTexts[static_cast<std::size_t>(data.moduleText)];
        const std::string name = base + data.extension;
        std::filesystem::path file;
        if (IsSafeScenarioName(base)) file = game.folders.ScenarioFile(name);
        std::string error;
        if (file.empty())
            error = "The " + std::string(data.what) + " file \"" + name + "\" of this scenario could not be found.";
        else if (std::string problem = data.read(file, *fresh); !problem.empty())
            error = "The " + std::string(data.what) + " file " + problem + ".";
        if (!error.empty()) {
            ShowFileError(game, error);
            return false;
        }
    }
    game.world = *fresh;
    return true;
}

}  // namespace varnholt
