#pragma once
// The scenarios the editor offers to open: the author's own in the user folder and the game's in the
// data folder, each with its title.

#include <filesystem>
#include <string>
#include <vector>

#include "files/folders.h"

namespace varnholt::editor {

struct CatalogueEntry {
    std::string name;
    std::string title;           // module text 1 ("" when the module cannot be read)
    std::filesystem::path file;  // the editor's source when there is one, else the module file
    bool users = false;          // in the user folder
};

std::vector<CatalogueEntry> ScenarioCatalogue(const Folders& folders);

}  // namespace varnholt::editor
