#pragma once
// Writes a file the player cares about so that it is either wholly replaced or left as it was:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary file
// is renamed over the target.

#include <filesystem>
#include <string>
#include <string_view>

namespace varnholt {

// Returns an empty string on success, else the reason the write failed (the target is untouched).
std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace varnholt
