#pragma once
// The pictures that the compiled monster and item files of a data folder name. The game builds
// these names at run time (a monster's picture base + ".jpg" and "_red.jpg", an item's + ".jpg" and
// "_g.jpg"), so no list holds them; the asset check adds them to the listed files.

#include <filesystem>
#include <string>
#include <vector>

namespace varnholt::assets {

struct NamedPictures {
    std::vector<std::string> names;     // without repeats, in the order the files name them
    std::vector<std::string> problems;  // unreadable files, present entries without a picture base
    int files = 0;                      // monster and item files read
};

// Reads every *.mon and *.itm file directly in `folder`, in name order.
NamedPictures PicturesNamedByScenarioFiles(const std::filesystem::path& folder);

}  // namespace varnholt::assets
