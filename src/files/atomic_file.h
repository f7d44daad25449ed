#pragma once
// Writes a file the player cares about so that it is either wholly replaced or left as it was:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary file
// is renamed over the target; the folder is flushed after the rename.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/file_ops.h"

namespace varnholt {

// Returns an empty string on success, else the reason the write failed (the target is untouched).
std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Removes the temporary files a write of one of `names` left in `folder` when the program was killed
// before its rename (".GeneralData.int.Ab12Cd").
void RemoveLeftTemporaryFiles(FileOps& ops, const std::filesystem::path& folder,
                              std::initializer_list<const char*> names);

}  // namespace varnholt
