#include "context/scenario_loader.h"

#include <memory>

#include "context/dialogs.h"
#include "files/file_ops.h"
#include "files/loaded_world.h"
#include "files/scenario_files.h"

namespace varnholt {
namespace {

// The three data files a module names, in reading order.
struct DataFile {
    int moduleText;
    const char* extension;
    const char* what;
    std::string (*decode)(RecordReader&, World&);
};
constexpr DataFile kDataFiles[] = {
    {kModuleMapName, kMapExtension, "map", DecodeMap},
    {kModuleMonsterName, kMonsterExtension, "monster", DecodeMonsters},
    {kModuleItemName, kItemExtension, "item", DecodeItems},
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
    if (!IsSafeScenarioName(baseName)) {
        ShowNotice(game, kScenarioNotFound);
        return false;
    }
    const std::string name = baseName + kModuleExtension;
    std::filesystem::path file = game.folders.ScenarioFile(name);
    // Something else of that name (a folder, a FIFO) is not missing: the reader says what it is.
    for (const std::filesystem::path& folder : {game.folders.user, game.folders.data}) {
        std::error_code ec;
        if (file.empty() && !folder.empty() && std::filesystem::exists(folder / name, ec)) file = folder / name;
    }
    if (file.empty()) {
        ShowNotice(game, kScenarioNotFound);
        return false;
    }
    ScenarioModule module;
    std::string error = ReadModuleFileInto(file, module);
    // A module whose file names are not plain names could reach outside the scenario folders.
    for (const DataFile& data : kDataFiles) {
        const std::string& named = module.texts[static_cast<std::size_t>(data.moduleText)];
        if (error.empty() && !IsSafeScenarioName(named))
            error = "\"" + file.filename().string() + "\" names its " + data.what + " file \"" + StartOfText(named) +
                    "\", which is not a plain file name";
    }
    if (!error.empty()) {
        ShowFileError(game, "The scenario file " + error + ".\nThis scenario cannot be played.");
        return false;
    }
    game.world.moduleValues = module.values;
    game.world.moduleTexts = module.texts;
    // Whatever the file holds in its first value, a complete read marks the module as loaded.
    game.world.setModuleLoaded(true);
    return true;
}

std::string DecodeScenarioFile(ScenarioFile which, const std::string& fileName, RecordReader& reader, World& world) {
    const DataFile& data = kDataFiles[static_cast<std::size_t>(which)];
    const std::string quoted = "\"" + fileName + "\"";
    if (std::string problem = data.decode(reader, world); !problem.empty())
        return "The " + std::string(data.what) + " file " + quoted + " " + problem + ".";
    // A castle or site off the map breaks the world from the first turn (and its picture's place).
    if (which == ScenarioFile::Map)
        if (std::string wrong = CheckScenarioPositions(world); !wrong.empty())
            return "The map file " + quoted + " cannot be played: " + wrong + ".";
    return {};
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
        if (file.empty()) {
            error = "The " + std::string(data.what) + " file \"" + name + "\" of this scenario could not be found.";
        } else {
            RecordReader reader(file);
            error = DecodeScenarioFile(static_cast<ScenarioFile>(&data - kDataFiles), file.filename().string(), reader,
                                       *fresh);
        }
        if (!error.empty()) {
            ShowFileError(game, error);
            return false;
        }
    }
    game.world = *fresh;
    return true;
}

}  // namespace varnholt
