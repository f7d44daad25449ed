#include "scenario_pictures.h"

#include <algorithm>
#include <memory>
#include <set>

#include "files/scenario_files.h"
#include "world/properties.h"
#include "world/world.h"

namespace varnholt::assets {
namespace {

namespace fs = std::filesystem;

class Collector {
public:
    explicit Collector(NamedPictures& out) : out_(out) {}

    // `what` names the entry for a problem ("monster 12 of beasts.mon"); an empty base is one.
    void Add(const std::string& what, const std::string& base, std::initializer_list<const char*> endings) {
        if (base.empty()) {
            out_.problems.push_back(what + " has no picture");
            return;
        }
        for (const char* ending : endings) {
            std::string name = base;
            name += ending;
            if (seen_.insert(name).second) out_.names.push_back(std::move(name));
        }
    }

private:
    NamedPictures& out_;
    std::set<std::string> seen_;
};

std::string Entry(const char* kind, int number, const fs::path& file) {
    std::string text(kind);
    text += ' ';
    text += std::to_string(number);
    text += " of ";
    text += file.filename().string();
    return text;
}

}  // namespace

NamedPictures PicturesNamedByScenarioFiles(const fs::path& folder) {
    NamedPictures out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file(ec) && (path.extension() == kMonsterExtension || path.extension() == kItemExtension))
            files.push_back(path);
    }
    if (ec) out.problems.push_back(folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());

    Collector collect(out);
    for (const fs::path& file : files) {
        auto world = std::make_unique<World>();  // the tables are large: keep them off the stack
        const bool monsters = file.extension() == kMonsterExtension;
        const std::string error = monsters ? ReadMonsterFileInto(file, *world) : ReadItemFileInto(file, *world);
        if (!error.empty()) {
            out.problems.push_back(error);
            continue;
        }
        ++out.files;
        if (monsters) {
            for (int m = 1; m <= kMonsterCount; ++m)
                if (world->monsters[m][monster::kPresent] > 0)
                    collect.Add(Entry("monster", m, file), world->monsterTexts.get(m, monster::kPictureText),
                                {".jpg", "_red.jpg"});
        } else {
            for (int i = 1; i <= kItemCount; ++i)
                if (world->items[i][item::kPresent] > 0)
                    collect.Add(Entry("item", i, file), world->itemTexts.get(i, item::kPictureText),
                                {".jpg", "_g.jpg"});
        }
    }
    return out;
}

}  // namespace varnholt::assets
