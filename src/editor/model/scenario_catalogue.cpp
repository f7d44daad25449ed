/*
 * Lists what can be opened by scanning the user folder first and the data folder second; a name
 * found in both gets an entry for each.
 */
#include "editor/model/scenario_catalogue.h"

#include "files/scenario_files.h"
#include "program/custom_scenarios.h"

namespace varnholt::editor {

std::vector<CatalogueEntry> ScenarioCatalogue(const Folders& folders) {
    std::vector<CatalogueEntry> entries;
    for (bool users : {true, false}) {
        const std::filesystem::path& folder = users ? folders.user : folders.data;
        for (ScenarioListing& listing : ListScenarios(folder)) {
            CatalogueEntry entry{listing.name, std::move(listing.title), folder / (listing.name + kModuleExtension),
                                 users};
            std::error_code ec;
            // Only the user folder is searched for a source, which then replaces the module file
            // as the path to open.
            if (users && std::filesystem::is_regular_file(folder / (listing.name + ".scn"), ec))
                entry.file = folder / (listing.name + ".scn");
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace varnholt::editor
