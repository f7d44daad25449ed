#pragma once
// The words a scenario source uses for the kinds of map sites.

#include <cstdint>
#include <string>

namespace varnholt::scenario {

// The kind a word stands for ("city" -> 1, "theme" -> -1), or nullptr for any other word.
const int32_t* SiteKindByName(const std::string& name);
// The word of a kind, or nullptr for a kind without one.
const char* SiteKindName(int32_t kind);

}  // namespace varnholt::scenario
