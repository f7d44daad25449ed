#include "editor/model/scenario_catalogue.h"

#include "frame/custom_scenarios.h"
#include "frame/scenario_files.h"

namespace varnholt::editor {

std::vector<CatalogueEntry> ScenarioCatalogue(const Folders& folders) {
    std::vector<CatalogueEntry> entries;
    for (bool users : {true, false}) {
        const std::filesystem::path& folder = users ? folders.user : folders.data;
        for (const std::string& name : FindScenarioModules(folder)) {
            CatalogueEntry entry{name, {}, folder / (name + kModuleExtension), users};
            ScenarioModule module;
            if (ReadModuleFileInto(entry.file, module).empty()) entry.title = module.texts[kModuleTitle];
            std::error_code ec;
            if (users && std::filesystem::is_regular_file(folder / (name + ".scn"), ec)) entry.file = folder / (name + ".scn");
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace varnholt::editor
